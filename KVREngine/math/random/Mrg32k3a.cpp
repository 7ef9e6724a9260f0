/*
 * Advances two linear recurrences by multiplying their histories with matrices, each modulo its
 * own prime. A single draw applies the one-step matrices; the jumps square them repeatedly, so a
 * long skip costs few multiplications.
 */
#include "math/random/Mrg32k3a.h"

#include <cstdlib>

namespace vkvr {
namespace {

using History = Mrg32k3a::History;
using Matrix = std::array<History, Mrg32k3a::kOrder>;

/// One matrix per recurrence.
using Jump = std::array<Matrix, 2>;

constexpr auto kModuli = Mrg32k3a::kModuli;
// The difference in next() runs from 1 to the first modulus, so dividing by one more keeps results
// strictly between 0 and 1.
constexpr double kNorm = 1.0 / (kModuli[0] + 1.0);

// Negative coefficients are stored as modulus minus their size, because the arithmetic is
// unsigned.
constexpr Jump kStepForward{Matrix{{{0, 1, 0}, {0, 0, 1}, {kModuli[0] - 810728, 1403580, 0}}},
                            Matrix{{{0, 1, 0}, {0, 0, 1}, {kModuli[1] - 1370589, 0, 527612}}}};
constexpr Jump kStepBack{Matrix{{{184888585, 0, 1945170933}, {1, 0, 0}, {0, 1, 0}}},
                         Matrix{{{0, 360363334, 4225571728}, {1, 0, 0}, {0, 1, 0}}}};

// Reduces after every term: a product of two values below 2^32 plus a reduced sum still fits in 64
// bits, while three products might not.
std::uint64_t Dot(const History& left, const History& right, std::uint64_t modulus)
{
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < left.size(); ++i)
        sum = (sum + left[i] * right[i]) % modulus;
    return sum;
}

Matrix Squared(const Matrix& matrix, std::uint64_t modulus)
{
    Matrix square{};
    for (std::size_t row = 0; row < matrix.size(); ++row)
        for (std::size_t column = 0; column < matrix.size(); ++column)
            square[row][column] =
                Dot(matrix[row], {matrix[0][column], matrix[1][column], matrix[2][column]}, modulus);
    return square;
}

Jump Doubled(const Jump& jump)
{
    return {Squared(jump[0], kModuli[0]), Squared(jump[1], kModuli[1])};
}

History Product(const Matrix& matrix, const History& history, std::uint64_t modulus)
{
    return {Dot(matrix[0], history, modulus), Dot(matrix[1], history, modulus),
            Dot(matrix[2], history, modulus)};
}

void Apply(const Jump& jump, std::array<History, 2>& state)
{
    state = {Product(jump[0], state[0], kModuli[0]), Product(jump[1], state[1], kModuli[1])};
}

} // namespace

double Mrg32k3a::next()
{
    Apply(kStepForward, state);
    const std::uint64_t first = state[0].back();
    const std::uint64_t second = state[1].back();
    return static_cast<double>(first > second ? first - second : first + kModuli[0] - second) * kNorm;
}

void Mrg32k3a::advance(int steps)
{
    Jump jump = steps < 0 ? kStepBack : kStepForward;
    // Follows the binary digits of the count: 5 steps apply the jumps of 1 and 4. The wider type
    // holds the magnitude of the lowest int.
    for (long long left = std::llabs(steps); left > 0; left /= 2) {
        if (left % 2 != 0)
            Apply(jump, state);
        jump = Doubled(jump);
    }
}

// Doubles the jump once per unit of exponent: 3 gives 8 steps, 0 a single forward step, and -3
// gives 8 steps back.
void Mrg32k3a::advanceByPowerOfTwo(int exponent)
{
    Jump jump = exponent < 0 ? kStepBack : kStepForward;
    for (long long left = std::llabs(exponent); left > 0; --left)
        jump = Doubled(jump);
    Apply(jump, state);
}

} // namespace vkvr

#include "math/random/RNG.h"

#include <cmath>

namespace vkvr {
namespace {

constexpr double kTwoTo31 = 2147483648.0;
constexpr double kTailStart = 3.442619855899;
constexpr double kStripArea = 9.91256303526217e-3;
constexpr double kRoundingAllowance = 1e-5;

// The published tail routine has these two in single precision; more digits would change the stream.
constexpr double kRoundedTailStart = 3.442620F;
constexpr double kRoundedTailStartInverse = 0.2904764;

double Density(double x)
{
    return std::exp(-0.5 * x * x);
}

} // namespace

const Ziggurat& Ziggurat::shared()
{
    static const Ziggurat ziggurat;
    return ziggurat;
}

Ziggurat::Ziggurat()
{
    const double baseWidth = kStripArea / Density(kTailStart);
    kn[0] = static_cast<std::uint32_t>(kTailStart / baseWidth * kTwoTo31);
    wn[0] = baseWidth / kTwoTo31;
    fn[0] = 1.0;

    double width = kTailStart;
    for (std::size_t strip = kStrips - 1; strip > 0; --strip) {
        wn[strip] = width / kTwoTo31;
        fn[strip] = Density(width);
        const double widthAbove =
            strip > 1 ? std::sqrt(-2.0 * std::log(kStripArea / width + fn[strip])) : 0.0;
        kn[strip] = static_cast<std::uint32_t>(widthAbove / width * kTwoTo31);
        width = widthAbove;
    }

    // The density's second derivative lies within +-1, so it leaves a chord by at most span^2 / 8.
    for (std::size_t strip = 1; strip < kStrips; ++strip) {
        const double words = kTwoTo31 - kn[strip];
        const double span = words * wn[strip];
        chords_[strip] = {1.0 / words, span * span / 8.0 / (fn[strip - 1] - fn[strip]) + kRoundingAllowance};
    }
}

// The chord settles most points without the exponential, and always as the exponential would.
bool Ziggurat::isUnderDensity(std::int32_t word, double heightShare) const
{
    const std::size_t strip = stripOf(word);
    const double aboveChord = heightShare - (kTwoTo31 - magnitude(word)) * chords_[strip].slope;
    if (std::abs(aboveChord) > chords_[strip].largestGap)
        return aboveChord < 0.0;
    return fn[strip] + heightShare * (fn[strip - 1] - fn[strip]) < Density(abscissa(word));
}

double RNG::tailMagnitude()
{
    for (;;) {
        const double x = -std::log(kiss_.nextShare()) * kRoundedTailStartInverse;
        const double y = -std::log(kiss_.nextShare());
        if (y + y >= x * x)
            return kRoundedTailStart + x;
    }
}

} // namespace vkvr

#include "math/random/RNG.h"

#include <cmath>

namespace vkvr {
namespace {

constexpr double kTwoTo31 = 2147483648.0;
constexpr double kTwoTo32 = 4294967296.0;
constexpr double kTailStart = 3.442619855899;
constexpr double kStripArea = 9.91256303526217e-3;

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
}

double RNG::normalOutsideCore(std::int32_t word)
{
    const Ziggurat& ziggurat = *ziggurat_;
    do {
        const std::size_t strip = Ziggurat::stripOf(word);
        if (strip == 0)
            return word > 0 ? tailMagnitude() : -tailMagnitude();

        const double x = ziggurat.abscissa(word);
        const double height =
            ziggurat.fn[strip] + openUniform() * (ziggurat.fn[strip - 1] - ziggurat.fn[strip]);
        if (height < Density(x))
            return x;
        word = static_cast<std::int32_t>(kiss_.next());
    } while (!ziggurat.isInCore(word));
    return ziggurat.abscissa(word);
}

double RNG::tailMagnitude()
{
    for (;;) {
        const double x = -std::log(openUniform()) * kRoundedTailStartInverse;
        const double y = -std::log(openUniform());
        if (y + y >= x * x)
            return kRoundedTailStart + x;
    }
}

/// Never 0 or 1.
double RNG::openUniform()
{
    return (kiss_.next() + 0.5) / kTwoTo32;
}

} // namespace vkvr

#pragma once

#include "support/EngineTest.h"
#include "utils/RatingLevels.h"
#include "utils/TableTypes.h"

namespace vkvr::test {

/// For tests of components and assets, on tables simple enough to calculate with by hand.
///
/// Rating index j defaults with a probability of (j + 1) / 1000 a year, growing linearly, and twice that on
/// the SME matrix; "d" has defaulted from month 0. The only country is "france": it recovers 0.6 if "senior",
/// 0.3 if "junior", 0.2 as a sovereign and 0.3 on an unsecured SME loan.
class CreditTest : public EngineTest {
protected:
    CreditTest();
};

/// A table row with the same value at every rating level.
inline DoubleVector FlatRow(double value)
{
    return DoubleVector(kRatingLevels, value);
}

inline auto IsAbout(double value)
{
    return testing::DoubleNear(value, 1e-12);
}

inline auto AllAbout(double value)
{
    return testing::Each(IsAbout(value));
}

} // namespace vkvr::test

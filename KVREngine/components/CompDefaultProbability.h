#pragma once

#include "components/CompRatings.h"
#include "utils/LookupResult.h"

namespace vkvr {

/// Rows of a default-probability matrix: row m holds the cumulative probability to month m, by rating index.
inline constexpr std::size_t kOneYearRow = 12;
inline constexpr std::size_t kTenYearRow = 120;

inline constexpr const char* kNoDefaultProbabilityTable =
    "Failed to obtain valid default probability table from static data manager";

/// The two neighbouring ratings between whose probabilities a value lies; both are the first or the last
/// rating for a value outside the row.
struct RatingBracket {
    RatingBracket(const DoubleVector& row, double probability);

    /// The value that lies between the same two ratings, in the same proportion, in another row.
    double interpolate(const DoubleVector& row) const
    {
        return row[worse] - (row[worse] - row[better]) * weightOfBetter;
    }

    std::size_t better;
    std::size_t worse;
    /// 1 at the better rating's probability, 0 at the worse one's.
    double weightOfBetter;
};

/// An asset's one-year default probability and the cumulative curve that goes with it. Curves have one value
/// per month from 0.
class CompDefaultProbability : public Validated {
public:
    static inline Double2DArray defaultProbabilitiesBase;
    /// One-year probabilities by kind of loan and days delinquent.
    static inline NameMapIntDouble delinquentPds;

    explicit CompDefaultProbability(const ICompRatings& ratings);
    virtual ~CompDefaultProbability() = default;
    virtual Handle<CompDefaultProbability> clone() const { return MakeHandle<CompDefaultProbability>(*this); }

    /// The curve of this asset; empty when the component is not valid.
    DoubleVector assetPdCurve() const;

    /// One point of that curve, whose last value holds ever after. The component must be valid.
    double assetPd(std::size_t month) const;

    /// The curve of the derived rating; certain default when the matrix has no column for it.
    DoubleVector pdCurve(const ICompRatings& ratings) const;

    /// Interpolated between the curves of the two neighbouring ratings, never extrapolated.
    DoubleVector pdCurveForOneYearPD(double probability) const;

    /// Of the derived rating; 0 when the matrix has no column for it.
    double oneYearPD(const ICompRatings& ratings) const;
    static double baseOneYearPD(const ICompRatings& ratings);

    /// 0 below 30 days; 1 for a number of days that the table lacks.
    static double delinquencyPD(int days);

protected:
    explicit CompDefaultProbability(const Double2DArray& matrix) : matrix_(&matrix) {}

    void validate(const ICompRatings& ratings, std::string_view tableName);
    void setEffectivePD(double probability) { effectivePD_ = probability; }

private:
    const Double2DArray* matrix_;
    double effectivePD_ = 1.0;
};

/// An SME loan is as risky as the worst of its rating, its delinquency and the lender's own estimate.
class CompDefaultProbabilitySME final : public CompDefaultProbability {
public:
    static inline Double2DArray defaultProbabilitiesSme;

    CompDefaultProbabilitySME(const ICompRatings& ratings, int daysDelinquent, double givenOneYearPD);

    Handle<CompDefaultProbability> clone() const override
    {
        return MakeHandle<CompDefaultProbabilitySME, CompDefaultProbability>(*this);
    }
};

LookupResult<double> FindDelinquentPd(std::string_view typeName, int daysDelinquent);

} // namespace vkvr

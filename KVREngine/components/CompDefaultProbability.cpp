/*
 * Turns a rating, and for SME loans also a delinquency and a given estimate, into a one-year
 * default probability and a monthly curve. Each public constructor checks its inputs and the
 * matrix first and works out the effective probability only if they pass; otherwise it stays at 1.
 * The curve methods then bracket that probability between two columns of row 12 and carry the same
 * weight through the other rows. Components point to a shared static matrix and hold no copy, so
 * it must be filled before one is built.
 */
#include "components/CompDefaultProbability.h"

#include "utils/AssetKinds.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

#include <algorithm>
#include <optional>

namespace vkvr {
namespace {

constexpr int kFirstDelinquentDay = 30;

std::optional<std::size_t> ColumnOf(const ICompRatings& ratings, const DoubleVector& row)
{
    // The derived index already includes any notches for a watch or outlook, so no status is
    // applied again here. An index past the end of the row, such as 21 in a row of 21 values, has
    // no column.
    const int index = ratings.ratingIndex(RatingKind::Derived);
    if (index < 0 || index >= std::ssize(row))
        return std::nullopt;
    return index;
}

double OneYearPDIn(const Double2DArray& matrix, const ICompRatings& ratings)
{
    // at() throws for a matrix without row 12, so the base table must be loaded before
    // baseOneYearPD(), which makes no check of its own.
    const DoubleVector& row = matrix.at(kOneYearRow);
    const auto column = ColumnOf(ratings, row);
    return column ? row[*column] : 0.0;
}

template <class ValueOfRow>
DoubleVector CurveFrom(const Double2DArray& matrix, ValueOfRow valueOfRow)
{
    DoubleVector curve(matrix.size());
    std::ranges::transform(matrix, curve.begin(), valueOfRow);
    return curve;
}

/// Empty for a usable matrix.
std::string FlawOf(const Double2DArray& matrix)
{
    // Tested first, since it also proves that front() below has a row to return. Equal lengths
    // matter because a column found in one row later indexes the others unchecked.
    if (matrix.size() <= kOneYearRow || matrix[kOneYearRow].empty())
        return "has no row 12, the one-year row.";
    const std::size_t columns = matrix.front().size();
    const auto ragged =
        std::ranges::find_if(matrix, [&](const DoubleVector& row) { return row.size() != columns; });
    if (ragged != matrix.end())
        return Concat({"has ", IntToString(std::ssize(*ragged)), " values in row ",
                       IntToString(ragged - matrix.begin()), " but ", IntToString(std::ssize(matrix.front())),
                       " in row 0."});
    return {};
}

} // namespace

RatingBracket::RatingBracket(const DoubleVector& row, double probability) : better(0), worse(row.size() - 1)
{
    // Expects values that rise from the best rating to the worst. For a row of 0.01, 0.03, 0.07
    // and a probability of 0.04, better ends at 1 and worse at 2; the weight is 0.03 / 0.04 =
    // 0.75, and interpolate() on this row gives 0.07 - 0.04 * 0.75 = 0.04 back. A probability
    // below 0.01 leaves both at 0, and one of 0.07 or more puts both at 2.
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (probability < row[column])
            worse = std::min(worse, column);
        else
            better = column;
    }
    weightOfBetter =
        std::min(Share(PositivePart(row.at(worse) - probability), row[worse] - row[better]), 1.0);
}

CompDefaultProbability::CompDefaultProbability(const ICompRatings& ratings)
    : matrix_(&defaultProbabilitiesBase)
{
    validate(ratings, table::kDefaultProbabilitiesBase);
    if (isValid())
        effectivePD_ = oneYearPD(ratings);
}

void CompDefaultProbability::validate(const ICompRatings& ratings, std::string_view tableName)
{
    if (!ratings.isValid())
        addError("[ CompDefaultProbability ] Invalid Rating. ");
    // An empty matrix is reported twice, here and as a missing row 12 below.
    if (matrix_->empty())
        addError(kNoDefaultProbabilityTable);
    if (const std::string flaw = FlawOf(*matrix_); !flaw.empty())
        addError(Concat({"[ CompDefaultProbability ] Table ", tableName, " ", flaw}));
}

DoubleVector CompDefaultProbability::assetPdCurve() const
{
    return isValid() ? pdCurveForOneYearPD(effectivePD_) : DoubleVector{};
}

double CompDefaultProbability::assetPd(std::size_t month) const
{
    const RatingBracket bracket(matrix_->at(kOneYearRow), effectivePD_);
    // Months past the end read the last row. The bracket is rebuilt on each call, so
    // assetPdCurve() is cheaper for many months.
    return bracket.interpolate((*matrix_)[std::min(month, matrix_->size() - 1)]);
}

DoubleVector CompDefaultProbability::pdCurve(const ICompRatings& ratings) const
{
    const auto column = ColumnOf(ratings, matrix_->at(0));
    return CurveFrom(*matrix_, [&](const DoubleVector& row) { return column ? row[*column] : 1.0; });
}

DoubleVector CompDefaultProbability::pdCurveForOneYearPD(double probability) const
{
    const RatingBracket bracket(matrix_->at(kOneYearRow), probability);
    return CurveFrom(*matrix_, [&](const DoubleVector& row) { return bracket.interpolate(row); });
}

double CompDefaultProbability::oneYearPD(const ICompRatings& ratings) const
{
    return OneYearPDIn(*matrix_, ratings);
}

double CompDefaultProbability::baseOneYearPD(const ICompRatings& ratings)
{
    return OneYearPDIn(defaultProbabilitiesBase, ratings);
}

double CompDefaultProbability::delinquencyPD(int days)
{
    if (days < kFirstDelinquentDay)
        return 0.0;
    // Day counts are matched exactly and not rounded to a neighbouring key.
    return FindDelinquentPd(AssetTypeInterfaceKey(AssetFamily::CorporateSme), days).valueOr(1.0);
}

CompDefaultProbabilitySME::CompDefaultProbabilitySME(const ICompRatings& ratings, int daysDelinquent,
                                                     double givenOneYearPD)
    : CompDefaultProbability(defaultProbabilitiesSme)
{
    if (daysDelinquent < 0)
        addError("[ CompDefaultProbability ] Invalid Deliquency Indicator. ");
    if (IsOutsideUnitInterval(givenOneYearPD))
        addError("[ CompDefaultProbability ] Invalid One Year PD. ");
    validate(ratings, table::kDefaultProbabilitiesSme);
    if (!isValid())
        return;

    // Most SME loans are unrated; the "ccc" that stands in for a rating says nothing about them.
    const double ownPD = std::max(delinquencyPD(daysDelinquent), givenOneYearPD);
    // With 0 days delinquent, a given 0.02 and a rating worth 0.05, the result is 0.05; if the
    // rating is only the default one, it is 0.02.
    setEffectivePD(ratings.defaultRatingUsed() ? ownPD : std::max(ownPD, oneYearPD(ratings)));
}

LookupResult<double> FindDelinquentPd(std::string_view typeName, int daysDelinquent)
{
    // No 30-day floor applies here, unlike in delinquencyPD(). The error names the key that
    // failed, be it the type or the days.
    const auto* byDays = FindEntry(CompDefaultProbability::delinquentPds, typeName);
    if (byDays == nullptr)
        return EntryNotFound<double>(typeName);
    if (const double* probability = FindEntry(*byDays, daysDelinquent))
        return {*probability};
    return EntryNotFound<double>(IntToString(daysDelinquent));
}

} // namespace vkvr

/*
 * Chooses the one table row that gives an asset its recovery rates. Each constructor first demands
 * the row through requireTableRow and then calls computeRates, which reads the same row if the
 * tables are in use. Both steps go through tableRow, so its choice must depend on nothing set
 * later than the initialiser list.
 */
#include "components/recovery/TableRecoveries.h"

#include "utils/Numbers.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"

namespace vkvr {
namespace {

constexpr int kSeniorTrancheRow = 200;

} // namespace

void RecoveryByRow::requireTableRow(std::string_view messagePrefix)
{
    if (const LevelRow row = tableRow(); !row.exists()) {
        addError(Concat({messagePrefix, EntryNotFound<DoubleVector>(row.key()).error}));
        addError(Concat({messagePrefix, row.levels().error}));
    }
}

RecoveryCorp::RecoveryCorp(RecoveryInputs inputs) : RecoveryByRow(std::move(inputs))
{
    requireTableRow("[ RecoveryCorp ] ");
    computeRates();
}

LevelRow RecoveryCorp::tableRow() const
{
    const LevelRow corporate = corporateRow(countryKey(getSeniority()));
    const LevelRow general = ratingRow(corporate.key());
    // When both tables lack the row, the corporate one is returned, so that the error names that
    // table.
    return corporate.exists() || !general.exists() ? corporate : general;
}

RecoveryABS::RecoveryABS(RecoveryInputs inputs, double trancheSize)
    : RecoveryByRow(std::move(inputs)), trancheSize_(trancheSize)
{
    if (IsOutsideUnitInterval(trancheSize))
        addError("[ RecoveryABS ] Invalid tranche size.");
    requireTableRow("[ RecoveryABS ] ");
    computeRates();
}

LevelRow RecoveryABS::tableRow() const
{
    if (getSeniority() == word::kSenior)
        return {table::kAbsRecoveryRates, absRecoveryRates, kSeniorTrancheRow};
    // A tranche of 0.071 reads row 8. One of 0.07 should read row 7 although the product comes out
    // slightly above 7 in floating point, hence the tolerant rounding.
    if (getSeniority() == "non-senior")
        return {table::kAbsRecoveryRates, absRecoveryRates, CeilIgnoringNoise(trancheSize_ * 100.0)};
    return ratingRow(countryKey(getSeniority()));
}

} // namespace vkvr

/*
 * Looks up confidence levels by a portfolio's life in months, held in a shared reference table. A
 * life is rounded to a row, the row is capped to the table, and the levels are copied out at a
 * fixed length. Missing or short data ends in an exception, not an empty result.
 */
#include "SimComponents/ConfidenceIntervals.h"

#include "platform/Log.h"
#include "staticdata/StaticDataManager.h"
#include "utils/InputError.h"
#include "utils/Numbers.h"
#include "utils/RatingLevels.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"

namespace vkvr {
namespace {

const Double2DArray& ConfidenceTable()
{
    const Double2DArray& rows = StaticDataManager::instance().GetDouble2DArray(table::kConfidenceIntervals);
    // Refusing an empty table here also keeps the bounds of the clamp in CappedConfidenceRow in
    // order, since the last row is then at least 0.
    if (rows.empty()) {
        VKVR_LOG(LM_ERROR,
                 "%Mfailed to obtain a valid confidence interval table from static data manager!\n");
        throw InputError(
            Concat({"the reference table ", table::kConfidenceIntervals, " is missing or empty"}));
    }
    return rows;
}

} // namespace

int ConfidenceHorizon(double lifeInMonths)
{
    return std::max(RoundToInt(lifeInMonths), 1);
}

int CappedConfidenceRow(int row)
{
    // With 360 rows, row 400 becomes 359 and row -2 becomes 0.
    return std::clamp(row, 0, static_cast<int>(ConfidenceTable().size()) - 1);
}

DoubleVector GetConfidenceIntervals(int row)
{
    const int capped = CappedConfidenceRow(row);
    DoubleVector levels = ConfidenceTable()[static_cast<std::size_t>(capped)];
    if (levels.size() < kRatingLevels)
        throw InputError(Concat({"row ", IntToString(capped), " of the reference table ",
                                 table::kConfidenceIntervals, " has ", IntToString(std::ssize(levels)),
                                 " values, and ", IntToString(kRatingLevels), " are needed"}));
    // The vector is a copy, so dropping surplus values leaves the shared table untouched.
    levels.resize(kRatingLevels);
    return levels;
}

} // namespace vkvr

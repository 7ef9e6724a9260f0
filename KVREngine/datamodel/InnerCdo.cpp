/*
 * Keeps a pool's losses per rating level and cuts out the slice that falls on one tranche. Terms
 * are validated before the size is derived, so an invalid tranche keeps size 0 and bears nothing.
 * Each trial must call startTrial before adding losses, and trancheLosses reads the sums reached
 * so far.
 */
#include "datamodel/InnerCdo.h"

#include "platform/Log.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace vkvr {
namespace {

std::string Describe(const TrancheTerms& terms)
{
    return Concat({"InnerCdo ap (", DoubleToGeneralString(terms.attachmentPoint), ") ", "dp (",
                   DoubleToGeneralString(terms.detachmentPoint), ") ", " / ",
                   IntToString(MonthsBetween(terms.maturity, Today())), ")"});
}

} // namespace

InnerCdo::InnerCdo(const TrancheTerms& terms, const Date& evaluationDate, int xmlIndex)
    : terms_(terms), xmlIndex_(xmlIndex)
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) %s\n", Describe(terms).c_str());
    validate();
    if (!isValid())
        return;
    maturityMonths_ = std::min(MonthsBetween(terms.maturity, evaluationDate), kMaxTermMonths);
    size_ = terms.detachmentPoint - terms.attachmentPoint;
}

// Takes over the derived figures and both loss sums as they stand, without validating again.
InnerCdo::InnerCdo(const InnerCdo& other) // NOLINT(bugprone-copy-constructor-init)
    : Validated(), terms_(other.terms_), xmlIndex_(other.xmlIndex_), maturityMonths_(other.maturityMonths_),
      size_(other.size_), baseLosses_(other.baseLosses_), trialLosses_(other.trialLosses_)
{}

void InnerCdo::validate()
{
    if (terms_.maturity.is_special())
        addError("[ iCDO ] Invalid inner CDO Maturity.");
    if (IsNegative(terms_.attachmentPoint))
        addError("[ iCDO ] Invalid Negative Attachment Point.");
    if (IsNegative(terms_.detachmentPoint))
        addError("[ iCDO ] Invalid Negative Detachment Point.");
    // Equal points pass and give a tranche of size 0.
    if (terms_.attachmentPoint > terms_.detachmentPoint)
        addError("[ iCDO ] Detachment Point lower than Attachment Point.");
}

LevelVector InnerCdo::trancheLosses() const
{
    LevelVector losses;
    // Between points 10 and 30, a pool loss of 5 costs the tranche 0, 25 costs it 15, and 50 costs
    // it the full 20.
    for (std::size_t level = 0; level < kRatingLevels; ++level)
        losses[level] = std::min(PositivePart(trialLosses_[level] - terms_.attachmentPoint), size_);
    return losses;
}

} // namespace vkvr

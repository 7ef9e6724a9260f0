/*
 * Answers queries on the loss and default histograms of each rating level: bucket probabilities,
 * means and quantiles. The public queries go through shared helpers that check the level before
 * they index anything. merge adds up the histograms themselves, so a later query is computed from
 * the trials of all merged tasks. The confidence levels are fixed at construction and are not
 * merged.
 */
#include "SimComponents/LossStatResult.h"

#include "utils/Text.h"
#include "utils/Vocabulary.h"
#include "validation/ValidationManager.h"

namespace vkvr {
namespace {

// CheckLevel appends the level number and a full stop, hence the space at the end of each text.
constexpr std::string_view kNoDistribution = "No default distribution for rating level ";
constexpr std::string_view kNoLossInfo = "No loss info for rating level ";
constexpr std::string_view kNoConfidence =
    "no valid CI specified and no appropriate default CI for rating level ";

/// Files the complaint unless the level is among the first `levels`.
bool CheckLevel(unsigned level, std::size_t levels, std::string_view complaint)
{
    // The warning does not stop the query: the caller gets false and returns its empty or zero
    // answer.
    if (level >= levels)
        FileGeneralWarning(Concat({complaint, IntToString(level), "."}), table::kConfidenceIntervals);
    return level < levels;
}

// Entry k belongs to rates around k / kResolution, so entry 125 is the probability of about 1.25%.
// With 4 trials, a bucket that holds 3 of them gets 0.25 * 3 = 0.75.
DoubleVector Probabilities(const LevelDistributions& distributions, unsigned level)
{
    if (!CheckLevel(level, distributions.size(), kNoDistribution))
        return {};
    const double perTrial = Share(1.0, distributions[level].count());
    DoubleVector probabilities = distributions[level].bucketCounts();
    for (double& probability : probabilities)
        probability *= perTrial;
    return probabilities;
}

// Comes from the sum of the rates, not from the buckets, so it can differ slightly from a mean
// worked out from Probabilities.
double Mean(const LevelDistributions& distributions, unsigned level)
{
    return CheckLevel(level, distributions.size(), kNoDistribution) ? distributions[level].mean() : 0.0;
}

std::string ListMeans(std::string_view title, const LevelDistributions& distributions)
{
    std::string text(title);
    // A level without any trial prints 0, and its mean() logs a warning of its own.
    for (unsigned level = 0; level < distributions.size(); ++level)
        text += Concat({IntToString(level), " ", DoubleToGeneralString(distributions[level].mean()), ", "});
    return text;
}

} // namespace

// Both arrays have kRatingLevels entries, so each level meets its counterpart.
void MergeDistributions(LevelDistributions& into, const LevelDistributions& from)
{
    for (std::size_t level = 0; level < kRatingLevels; ++level)
        into[level].merge(from[level]);
}

LossStatResult::LossStatResult(LevelDistributions lossByLevel, LevelDistributions defaultByLevel,
                               DoubleVector confidence)
    : lossByLevel_(std::move(lossByLevel)), defaultByLevel_(std::move(defaultByLevel)),
      confidence_(std::move(confidence))
{}

DoubleVector LossStatResult::lossDistribution(unsigned level) const
{
    return Probabilities(lossByLevel_, level);
}

DoubleVector LossStatResult::defaultDistribution(unsigned level) const
{
    return Probabilities(defaultByLevel_, level);
}

double LossStatResult::meanLossRate(unsigned level) const
{
    return Mean(lossByLevel_, level);
}

double LossStatResult::meanDefaultRate(unsigned level) const
{
    return Mean(defaultByLevel_, level);
}

double LossStatResult::rateAtCI(const LevelDistributions& distributions, unsigned level) const
{
    // The two checks guard different containers: confidence_ has whatever length it was given,
    // while the distributions have a fixed number of levels. The first failure ends the test, so
    // one query files at most one warning.
    const bool known = CheckLevel(level, confidence_.size(), kNoConfidence) &&
                       CheckLevel(level, distributions.size(), kNoLossInfo);
    return known ? distributions[level].quantile(confidence_[level]) : 0.0;
}

LossStatResult& LossStatResult::merge(const SimulationComponentResult& other)
{
    // The class is checked before anything changes, so a mismatch throws with this result intact.
    const auto& result = as<LossStatResult>(other);
    MergeDistributions(lossByLevel_, result.lossByLevel_);
    MergeDistributions(defaultByLevel_, result.defaultByLevel_);
    return *this;
}

void LossStatResult::print() const
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) %C.\n",
             ListMeans("LossStatResult Mean Loss Distribution Values: ", lossByLevel_).c_str());
    VKVR_LOG(LM_DEBUG, "%M %I(%t) %C.\n",
             ListMeans("LossStatResult Mean Default Distribution Values: ", defaultByLevel_).c_str());
}

Handle<SimulationComponentResult> LossStatResult::clone() const
{
    return MakeHandle<LossStatResult, SimulationComponentResult>(*this);
}

bool LossStatResult::equals(const SimulationComponentResult& other) const
{
    // Unlike as(), which throws, a result of another class just compares unequal here, with a
    // warning.
    const auto* result = dynamic_cast<const LossStatResult*>(&other);
    if (result == nullptr) {
        logUnexpectedType(LM_WARNING);
        return false;
    }
    // The comparison is exact and includes the floating-point sums, so the same trials merged in
    // another order can come out unequal.
    return confidence_ == result->confidence_ && lossByLevel_ == result->lossByLevel_ &&
           defaultByLevel_ == result->defaultByLevel_;
}

} // namespace vkvr

/*
 * Clears earlier results from the document and sets up the empty sections that the writers fill.
 * DeleteOldResults removes elements by tag name whatever the kind of run, while
 * ResetResultSections replaces sections one at a time and hands out pointers to the new ones.
 */
#include "adapters/output/ResultSections.h"

#include "utils/Vocabulary.h"

namespace vkvr {

void DeleteOldResults(ElementIndex& deal)
{
    RemoveElementsByTagName(deal, {tag::kRiskMeasures, tag::kDefaultTiming, tag::kPortfolioProperties,
                                   tag::kPortfolioStatistics, tag::kDistribution, "AssetOut"});
}

ResultSections ResetResultSections(DOMElement& root, const ElementIndex& index, RunKind kind)
{
    const auto reset = [&](std::string_view name) {
        RemoveNode(index.first(name));
        return &AppendElement(root, name);
    };
    const auto resetInFullRun = [&](std::string_view name) {
        // Outside a full run the old section is left untouched, and the null tells callers that
        // there is nothing to fill.
        return kind == RunKind::Full ? reset(name) : nullptr;
    };
    // Braced initialisers are evaluated from left to right, so the order of these members is the
    // order of the sections in the document.
    return {.riskMeasures = resetInFullRun(tag::kRiskMeasures),
            .foreclosedRiskMeasures = resetInFullRun(tag::kForeclosedRiskMeasures),
            .cashflowModel = resetInFullRun(tag::kCashflowModel),
            .defaultTiming = resetInFullRun(tag::kDefaultTiming),
            .portfolioProperties = reset(tag::kPortfolioProperties),
            .portfolioStatistics = reset(tag::kPortfolioStatistics),
            .defaultCountDistribution = resetInFullRun(tag::kDefaultCountDistribution),
            .distribution = resetInFullRun(tag::kDistribution)};
}

} // namespace vkvr

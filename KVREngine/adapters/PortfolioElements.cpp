/*
 * Collects from the deal's index the elements and the engine folder that portfolio creation needs.
 * Without exactly one portfolio element it files an error and returns no assets, but still gathers
 * the rest.
 */
#include "adapters/PortfolioElements.h"

#include "utils/Vocabulary.h"
#include "validation/ValidationManager.h"
#include "xml/ValueReaders.h"

namespace vkvr {
namespace {

// Climbs the parents until it meets the container or runs out. A node lies in itself.
bool LiesIn(const DOMNode* node, const DOMNode* container)
{
    while (node != nullptr && node != container)
        node = node->getParentNode();
    return node != nullptr;
}

Elements FindAssets(const ElementIndex& deal)
{
    const DOMElement* portfolio = deal.single(tag::kPortfolio);
    if (portfolio == nullptr) {
        FileGeneralError("[ GENERICCPP_ADAPTER ] The element 'Ptfl' is missing or given more than once.");
        return {};
    }
    Elements assets = deal.all(tag::kAsset);
    // The index covers the whole deal, so assets that stand outside the portfolio element are
    // dropped here. The others keep their document order.
    std::erase_if(assets, [portfolio](const DOMElement* asset) { return !LiesIn(asset, portfolio); });
    return assets;
}

} // namespace

PortfolioElements FindPortfolioElements(const ElementIndex& deal)
{
    return {.paraIcs = deal.single("ParaICS"),
            .assets = FindAssets(deal),
            .innerCdos = deal.all("InnerCDO"),
            .engineFolder = GetElementValue<std::string>(deal.first(tag::kParameters), "PathDwellcore")};
}

} // namespace vkvr

#include "staticanalysis/resi/ResidentialItems.h"

#include "platform/Log.h"
#include "staticanalysis/resi/EngineCountries.h"
#include "utils/AssetKinds.h"
#include "utils/InputError.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"
#include "xml/ValueReaders.h"

#include <unordered_set>

namespace vkvr {
namespace {

void SetBalanceDate(DOMElement& item, std::string_view date)
{
    ElementIndex keys(&item);
    RemoveElementsByTagName(keys, {tag::kBalanceDate});
    SetAttribute(AppendElement(item, tag::kBalanceDate), "v", date);
}

std::string_view RequireCountryCode(const ElementIndex& fields, const ResidentialItem& item)
{
    const std::string country = GetElementValue<std::string>(fields, "Cntry").value;
    const std::string_view code = CountryCodeForEngine(country);
    if (code == kNoCountryCode) {
        VKVR_LOG(LM_ERROR, "%M %I(%t) The recovery engine does not cover the 'Cntry' '%s' of %s\n",
                 country.c_str(), item.describe().c_str());
        throw InputError("No country specified in collateral item xml.");
    }
    return code;
}

class ItemCollector {
public:
    explicit ItemCollector(const NameStringPairs& collateralTypes) : collateralTypes_(collateralTypes) {}

    void addLoan(const ElementIndex& asset)
    {
        const ElementIndex loan = asset.outside(tag::kCollateralItem);
        for (DOMElement* element : asset.all(tag::kCollateralItem)) {
            ++itemNumber_;
            const ElementIndex fields(element);
            const auto type = TranslateEntry(GetElementValue<std::string>(fields, "Type"), collateralTypes_);
            if (IsResidentialProperty(type))
                addHome(*element, fields, loan);
        }
    }

    NameMap<ResidentialItems> itemsByCountry;

private:
    void addHome(DOMElement& element, const ElementIndex& fields, const ElementIndex& loan)
    {
        ResidentialItem item{.number = itemNumber_,
                             .id = GetElementValue<std::string>(fields, "ID").value,
                             .assetId = GetElementValue<std::string>(loan, tag::kAssetId).value,
                             .parValue = GetElementValue<double>(loan, tag::kParValue).value,
                             .element = &element};
        if (item.id.empty()) {
            VKVR_LOG(LM_WARNING,
                     "%M %I(%t) A residential collateral item of asset '%s' has no 'ID' and is not valued\n",
                     item.assetId.c_str());
            return;
        }
        if (!ids_.insert(item.id).second)
            VKVR_LOG(
                LM_WARNING,
                "%M %I(%t) The 'ID' of %s is not unique; the value read last holds for all that share it\n",
                item.describe().c_str());

        SetBalanceDate(element, GetElementValue<std::string>(loan, tag::kBalanceDate).value);
        const std::string countryCode(RequireCountryCode(fields, item));
        itemsByCountry[countryCode].push_back(std::move(item));
    }

    const NameStringPairs& collateralTypes_;
    std::unordered_set<std::string> ids_;
    int itemNumber_ = 0;
};

} // namespace

std::string ResidentialItem::describe() const
{
    return Concat({"collateral item '", id, "' of asset '", assetId, "'"});
}

NameMap<ResidentialItems> IdentifyResidentialItems(const Elements& assetElements,
                                                   const NameStringPairs& collateralTypes)
{
    ItemCollector collector(collateralTypes);
    for (const DOMElement* element : assetElements)
        if (const ElementIndex asset(element);
            IsCorpSme(GetElementValue<std::string>(asset, tag::kAssetType)))
            collector.addLoan(asset);
    return std::move(collector.itemsByCountry);
}

} // namespace vkvr

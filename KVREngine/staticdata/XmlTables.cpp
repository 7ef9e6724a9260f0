#include "staticdata/XmlTables.h"

#include "platform/Log.h"
#include "staticdata/StaticDataManager.h"
#include "utils/LookupResult.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"
#include "validation/ValidationManager.h"
#include "xml/TableReaders.h"

namespace vkvr {
namespace {

/// The tables that one element of "Correl" gives; an empty name means that it gives none of that sort.
struct CorrelationSource {
    std::string_view element;
    std::string_view uplifts;
    std::string_view names{};
    std::string_view parents{};
    std::string_view parentNames{};
};

/// A parent list comes before the tables that point into it.
constexpr CorrelationSource kCorrelationSources[] = {
    {"CTblGlobBase", table::kGlobalBase},
    {"CTblEMBase", table::kEmergingMarketBase},
    {"CTblRegion", table::kRegionUplift, "REGIONS"},
    {"CTblCountry", table::kCountryUplift, "COUNTRIES", table::kCountryRegionMap, "REGIONS"},
    {"CTblCorpIndSector", table::kCorpSectorUplift, "SECTORS"},
    {"CTblCorpIndustry", table::kCorpIndustryUplift, "INDUSTRIES", table::kCorpIndustrySectorMap, "SECTORS"},
    {"CTblCorpLocalIndustry", table::kCorpLocalIndustryUplift, "LOCAL_INDUSTRIES"},
    {"CTblABSSector", table::kAbsSectorUplift, "ABS_SECTORS"},
    {"CTblABSSubSector", table::kAbsSubsectorUplift, "ABS_SUBSECTORS", table::kAbsSectorSubsectorMap,
     "ABS_SECTORS"},
    {"CTblABSLocalSector", table::kAbsCountrySectorUplift, "ABS_LOCAL_SECTORS"},
    {"CTblABSLocalSubSector", table::kAbsCountrySubsectorUplift, "ABS_LOCAL_SUBSECTORS"},
    {"CTblABSLocalSubSectorVintage", table::kAbsCountrySubsectorVintageUplift,
     "ABS_LOCAL_SUBSECTOR_VINTAGES"},
    {"CTblPFRegionLocal", table::kLocalRegionUplift, "LOCAL_REGION", table::kLocalRegionsCountryMap,
     "COUNTRIES"},
};

constexpr std::pair<std::string_view, std::string_view> kTextMappings[] = {
    {"tblIndustry", table::kUiIndustryMap},
    {"tblCountry", table::kUiCountryMap},
    {"tblAmoMethod", table::kUiAmoMethodMap},
    {"tblPayFrequ", table::kUiPayFrequencyMap},
    {"tblLoanIntBasis", table::kUiLoanInterestBasisMap},
    {"tblCltType", table::kUiCltTypeMap},
    {"tblCltLocation", table::kUiCltLocationMap},
};
constexpr std::string_view kBankRatingMapping = "tblBankIR";

template <class T>
void Register(std::string_view name, T data)
{
    StaticDataManager::instance().AddStaticData(StaticData<T>{std::string(name), std::move(data)});
}

/// A correlation table without entries does not replace the one in use.
template <class T>
void AddStaticDataFromMap(std::string_view name, T data)
{
    if (name.empty())
        return;
    if (data.empty())
        FileGeneralWarning(Concat({"Missing '", name, "' static data, using default data"}));
    else
        Register(name, std::move(data));
}

/// An element that stands twice in the document is not read.
const DOMElement* FindOnce(const ElementIndex& root, std::string_view name)
{
    const DOMElement* element = root.single(name);
    if (element == nullptr && root.first(name) != nullptr)
        VKVR_LOG(LM_WARNING, "%M %I(%t) Ignored '%s': it is given more than once\n",
                 std::string(name).c_str());
    return element;
}

void LoadCorrelationTables(const ElementIndex& root, const ElementIndex& section)
{
    NameMap<StrVector> nameLists;
    for (const CorrelationSource& source : kCorrelationSources) {
        if (FindOnce(root, source.element) == nullptr)
            continue;
        CorrelationTable read = ReadCorrelationTable(section.single(source.element),
                                                     GetMapOrEmpty(source.parentNames, nameLists));
        if (!source.names.empty())
            nameLists.emplace(source.names, read.names);
        AddStaticDataFromMap(source.names, std::move(read.names));
        AddStaticDataFromMap(source.parents, std::move(read.parents));
        AddStaticDataFromMap(source.uplifts, std::move(read.uplifts));
    }
}

void LoadMappingTables(const ElementIndex& root, const ElementIndex& section)
{
    for (const auto& [element, name] : kTextMappings)
        if (FindOnce(root, element) != nullptr)
            Register(name, ReadStringMap(section.single(element)));
    if (FindOnce(root, kBankRatingMapping) != nullptr)
        Register(table::kUiBankIrMap, ReadNumberMap(section.single(kBankRatingMapping)));
}

} // namespace

bool LoadStaticDataFromXml(const ElementIndex& root)
{
    const DOMElement* correlation = FindOnce(root, "Correl");
    const DOMElement* mapping = FindOnce(root, "Mapping");
    if (correlation != nullptr)
        LoadCorrelationTables(root, correlation);
    if (mapping != nullptr && correlation != nullptr)
        LoadMappingTables(root, mapping);
    else if (mapping != nullptr)
        VKVR_LOG(LM_WARNING,
                 "%M %I(%t) Ignored 'Mapping': it is read only beside a 'Correl', even an empty one\n");
    return ValidationManager::instance().IsValid();
}

} // namespace vkvr

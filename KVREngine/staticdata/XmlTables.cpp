/*
 * Reads the correlation and mapping tables of a static-data XML document into a ParsedFile and
 * registers them in a second step. Reading goes section by section: FindOnce decides whether an
 * element may be used at all, then the section's own index supplies the element that the table
 * readers parse. Problems met on the way are kept as warnings in the ParsedFile, so one bad
 * element does not stop the others. Nothing is registered until ApplyStaticDataFromXml runs, which
 * also gives the validity result.
 */
#include "staticdata/XmlTables.h"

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
// Kept apart from the text mappings because its values are read as numbers.
constexpr std::string_view kBankRatingMapping = "tblBankIR";

/// A correlation table without entries does not replace the one in use.
template <class T>
void AddTableFromMap(ParsedFile& parsed, std::string_view name, T data)
{
    // Lets the caller pass all three names of a source without testing them; "CTblGlobBase", for
    // one, has neither a name list nor parents.
    if (name.empty())
        return;
    if (data.empty())
        parsed.fileWarning(Concat({"Missing '", name, "' static data, using default data"}));
    else
        parsed.addTable(std::string(name), std::move(data));
}

/// An element that stands twice in the document is not read.
const DOMElement* FindOnce(ParsedFile& parsed, const ElementIndex& root, std::string_view name)
{
    const DOMElement* element = root.single(name);
    // No single match but a first one means a duplicate. An element that is absent altogether
    // gives null without a warning.
    if (element == nullptr && root.first(name) != nullptr)
        parsed.logWarning(Concat({"Ignored '", name, "': it is given more than once"}));
    return element;
}

void ReadCorrelationTables(ParsedFile& parsed, const ElementIndex& root, const ElementIndex& section)
{
    // Name lists read so far, by table name, for the later sources that name them as parents:
    // "CTblRegion" stores "REGIONS", which "CTblCountry" then looks up.
    NameMap<StrVector> nameLists;
    for (const CorrelationSource& source : kCorrelationSources) {
        // Uniqueness is judged on the root's index, while the table below is taken from the
        // section's index.
        if (FindOnce(parsed, root, source.element) == nullptr)
            continue;
        // If the parent element was skipped, its list is not in the map and the reader gets an
        // empty one.
        CorrelationTable read = ReadCorrelationTable(section.single(source.element),
                                                     GetMapOrEmpty(source.parentNames, nameLists));
        // This has to copy the names before the next step moves them into the parsed tables.
        if (!source.names.empty())
            nameLists.emplace(source.names, read.names);
        AddTableFromMap(parsed, source.names, std::move(read.names));
        AddTableFromMap(parsed, source.parents, std::move(read.parents));
        AddTableFromMap(parsed, source.uplifts, std::move(read.uplifts));
    }
}

void ReadMappingTables(ParsedFile& parsed, const ElementIndex& root, const ElementIndex& section)
{
    // Unlike the correlation tables, these are added without a test for emptiness.
    for (const auto& [element, name] : kTextMappings)
        if (FindOnce(parsed, root, element) != nullptr)
            parsed.addTable(std::string(name), ReadStringMap(section.single(element)));
    if (FindOnce(parsed, root, kBankRatingMapping) != nullptr)
        parsed.addTable(std::string(table::kUiBankIrMap), ReadNumberMap(section.single(kBankRatingMapping)));
}

} // namespace

ParsedFile ReadStaticDataFromXml(const ElementIndex& root)
{
    ParsedFile parsed;
    // A section given twice counts as not given. Two "Correl" elements therefore also keep
    // "Mapping" from being read.
    const DOMElement* correlation = FindOnce(parsed, root, "Correl");
    const DOMElement* mapping = FindOnce(parsed, root, "Mapping");
    if (correlation != nullptr)
        ReadCorrelationTables(parsed, root, correlation);
    if (mapping != nullptr && correlation != nullptr)
        ReadMappingTables(parsed, root, mapping);
    else if (mapping != nullptr)
        parsed.logWarning("Ignored 'Mapping': it is read only beside a 'Correl', even an empty one");
    return parsed;
}

bool ApplyStaticDataFromXml(const ParsedFile& parsed)
{
    // Registration comes first because the verdict is taken from the shared validation store, not
    // from the warnings in the parsed tables.
    parsed.apply();
    return ValidationManager::instance().IsValid();
}

bool LoadStaticDataFromXml(const ElementIndex& root)
{
    return ApplyStaticDataFromXml(ReadStaticDataFromXml(root));
}

} // namespace vkvr

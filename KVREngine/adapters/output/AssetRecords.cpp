/*
 * Writes one line of derived figures into the element of each asset, replacing the line of an
 * earlier run. The work has two timed passes: PrepareRecords matches assets to elements, removes
 * old output and builds the texts, and AppendRecords then adds them to the document. Assets are
 * matched by their XML index, which must be a position in the list of elements passed in.
 */
#include "adapters/output/AssetRecords.h"

#include "utils/Numbers.h"
#include "utils/Text.h"
#include "utils/Timing.h"
#include "xml/ElementIndex.h"

namespace vkvr {
namespace {

constexpr std::string_view kRecordTag = "AOstr";

struct Record {
    DOMElement* assetElement;
    std::string text;
};

// The issuer, recovery, multiplier and ratings are dereferenced unchecked, so an asset must have
// them all.
std::string RecordText(const AssetBase& asset)
{
    const Issuer& issuer = *asset.getIssuer();
    const Recovery& recovery = *asset.getRecovery();
    // The fields carry no names, so a reader can tell them apart only by position; inserting or
    // reordering one changes the meaning of those after it. A negative expected loss is written as
    // 0.
    const std::string fields[] = {
        asset.getId(),
        std::string(AssetTypeInterfaceLabel(asset.getAssetTypeInterface())),
        DoubleToString(std::max(0.0, asset.getExpectedLossAmount())),
        issuer.getFactorName(FactorKind::Industry),
        BoolToYesNo(issuer.hasOcuFactor()),
        DoubleToString(asset.getTenYearPD()),
        DoubleToString(asset.getOneYearPD()),
        DoubleToString(asset.getPDMultiplier()->effectiveMultiplier()),
        DoubleToString(asset.getMaturityPD()),
        ToUpper(asset.getRatings()->getRating(RatingKind::Derived)),
        DoubleToString(recovery.getRecoveryForRating("aaa")),
        DoubleToString(recovery.getRecoveryForRating("aa")),
        DoubleToString(recovery.getRecoveryForRating("a")),
        DoubleToString(recovery.getRecoveryForRating("bbb")),
        DoubleToString(recovery.getRecoveryForRating("bb")),
        DoubleToString(recovery.getRecoveryForRating("b")),
        DoubleToString(recovery.getLastRecovery()),
        DoubleToString(asset.getTerm()),
        ToUpper(asset.getThirdRatings()->getRating(RatingKind::Vireo)),
    };
    std::string text;
    // The separator follows the last field as well, so 19 fields give 19 of them.
    for (const std::string& field : fields)
        text.append(field).push_back('#');
    return text;
}

// Touches only fields that already have an "ok" attribute; none is added to the others.
void MarkInputAccepted(const ElementIndex& assetElement)
{
    for (DOMElement* field : GetChildElements(assetElement.single("Ain")))
        if (field->hasAttribute(u"ok"))
            SetAttribute(*field, "ok", "true");
}

std::vector<Record> PrepareRecords(const Assets& assets, const Elements& assetElements)
{
    const TimedPhase phase("%M %I Asset Properties Part1 : %f\n");
    // A slot stays null when no asset was built from its element.
    std::vector<const AssetBase*> assetAt(assetElements.size());
    // The checked access throws for an index outside the list; a negative one becomes a huge
    // unsigned number and throws as well.
    for (const auto& asset : assets)
        assetAt.at(static_cast<std::size_t>(asset->getXmlIndex())) = asset.get();

    std::vector<Record> records;
    records.reserve(assets.size());
    for (std::size_t position = 0; DOMElement * element : assetElements) {
        ElementIndex content(element);
        // Done before the test for an asset, so that elements without one lose their old record
        // too.
        RemoveElementsByTagName(content, {"Aout", kRecordTag});
        // The position must advance for every element, with or without an asset, to stay in step
        // with the list.
        if (const AssetBase* asset = assetAt[position++]) {
            MarkInputAccepted(content);
            records.push_back({element, RecordText(*asset)});
        }
    }
    return records;
}

void AppendRecords(const std::vector<Record>& records)
{
    const TimedPhase phase("%M %I Asset Properties Part2 : %f\n");
    for (const auto& [assetElement, text] : records)
        SetText(AppendElement(*assetElement, kRecordTag), text);
}

} // namespace

void WriteAssetRecords(const Assets& assets, const Elements& assetElements)
{
    AppendRecords(PrepareRecords(assets, assetElements));
}

} // namespace vkvr

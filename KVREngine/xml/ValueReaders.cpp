/*
 * Reads typed values from the attributes of elements and logs a warning for content that it has to
 * ignore. Lookups by key go through FindKey, which turns down a repeated key, and single values
 * then go through Convert. The two indexed readers share ReadEntries but differ in how they treat
 * half-filled entries, negative indices and large ones. A missing or unreadable value comes back
 * as not found, whereas an index that is far too large throws InputError.
 */
#include "xml/ValueReaders.h"

#include "platform/Log.h"
#include "utils/InputError.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"

#include <iostream>
#include <limits>

namespace vkvr {
namespace {

/// Far beyond any list that a deal has a use for, and small enough to allocate without thought.
constexpr int kLargestVectorIndex = 10'000;

std::string AttributeText(const DOMElement& element, const XMLCh* name)
{
    return FromXmlString(element.getAttribute(name));
}

template <class T>
std::optional<T> Convert(const std::string& text)
{
    // The DOM returns an empty string for an absent attribute, so an empty text and a missing one
    // both count as no value.
    if constexpr (std::is_same_v<T, std::string>)
        return text.empty() ? std::nullopt : std::optional(text);
    else
        return ParseNumber<T>(text);
}

/// The element being read and, when it is or lies in an asset, that asset's id.
std::string DescribePlace(const DOMNode& place)
{
    const DOMNode* asset = &place;
    while (asset != nullptr && !HasName(*asset, tag::kAsset))
        asset = asset->getParentNode();
    const std::string name = Concat({"'", FromXmlString(place.getNodeName()), "'"});
    const DOMElement* id = GetSingleElementByTagName(asset, tag::kAssetId);
    return id != nullptr ? Concat({name, " of asset '", AttributeText(*id, u"v"), "'"}) : name;
}

void WarnIgnored(const ElementIndex& scope, std::string_view key, const std::string& reason)
{
    VKVR_LOG(LM_WARNING, "%M %I(%t) Ignored '%s' in %s: %s\n", std::string(key).c_str(),
             DescribePlace(*scope.top()).c_str(), reason.c_str());
}

const DOMElement* FindKey(const ElementIndex& scope, std::string_view key)
{
    const DOMElement* element = scope.single(key);
    // single() gives null for a missing key as well as for a repeated one. Only the repeated one
    // has a first element, so a key that is simply absent causes no warning.
    if (element == nullptr && scope.first(key) != nullptr)
        WarnIgnored(scope, key, "it is given more than once");
    return element;
}

[[noreturn]] void RefuseIndex(std::string_view key, std::string_view index)
{
    throw InputError(Concat({key, " holds the index ", index, ", which is far too large"}));
}

// Concerns entries with only one of "i" and "v". Skip passes over them; Refuse sends them on to be
// parsed, where an unreadable half discards the whole list. Entries with neither are passed over
// in both modes.
enum class HalfEntries { Skip, Refuse };

/// Nothing when an entry is unreadable; no entries when the key is missing.
std::optional<std::map<int, double>> ReadEntries(const ElementIndex& scope, std::string_view key,
                                                 HalfEntries halves)
{
    std::map<int, double> entries;
    for (const DOMElement* entry : GetChildElements(FindKey(scope, key))) {
        const std::string indexText = AttributeText(*entry, u"i");
        const std::string valueText = AttributeText(*entry, u"v");
        const bool blank = indexText.empty() && valueText.empty();
        const bool half = indexText.empty() || valueText.empty();
        if (blank || (half && halves == HalfEntries::Skip))
            continue;

        // This has to come before the ordinary parse, which could only accept the index or drop
        // the list with a warning, while here the read stops with an error. It is also the one
        // limit on size that ReadIndexedMap has.
        if (ParseLeadingInt(indexText) == std::numeric_limits<int>::max())
            RefuseIndex(key, indexText);
        const auto index = ParseNumber<int>(indexText);
        const auto value = ParseNumber<double>(valueText);
        if (!index || !value) {
            WarnIgnored(scope, key,
                        Concat({"the entry i='", indexText, "' v='", valueText, "' is unreadable"}));
            return std::nullopt;
        }
        // Of two entries with the same index the later one holds.
        entries[*index] = *value;
    }
    return entries;
}

} // namespace

template <class T>
LookupResult<T> GetElementValue(const ElementIndex& scope, std::string_view key)
{
    if (const DOMElement* element = FindKey(scope, key)) {
        const std::string text = AttributeText(*element, u"v");
        if (auto value = Convert<T>(text))
            return {std::move(*value)};
        // An empty "v" is treated as missing without a word. Since a string fails to convert only
        // when it is empty, this warning concerns numbers alone.
        if (!text.empty())
            WarnIgnored(scope, key, Concat({"'", text, "' is not a usable number"}));
    }
    return EntryNotFound<T>(key);
}

// The template's body is visible only in this source file, so a use with another type fails to
// link until it gets a line here.
template LookupResult<std::string> GetElementValue(const ElementIndex&, std::string_view);
template LookupResult<int> GetElementValue(const ElementIndex&, std::string_view);
template LookupResult<double> GetElementValue(const ElementIndex&, std::string_view);

template <class T>
LookupResult<T> GetAttribute(const DOMNode* node, std::string_view name)
{
    // The cast below is valid only after this test, since other kinds of node have no attributes
    // to ask for.
    if (IsElement(node))
        if (auto value =
                Convert<T>(AttributeText(*static_cast<const DOMElement*>(node), ToXmlString(name).c_str())))
            return {std::move(*value)};
    return {.error = Concat({"Attribute '", name, "' not found in map"})};
}

template LookupResult<std::string> GetAttribute(const DOMNode*, std::string_view);
template LookupResult<unsigned> GetAttribute(const DOMNode*, std::string_view);
template LookupResult<double> GetAttribute(const DOMNode*, std::string_view);

std::vector<double> ReadNumberAttributes(const Elements& elements, std::string_view name)
{
    std::vector<double> numbers;
    // Elements without a readable number are left out, so positions in the result need not match
    // positions in the list of elements.
    for (const DOMElement* element : elements)
        if (const auto number = GetAttribute<double>(element, name); number.found())
            numbers.push_back(number.value);
    return numbers;
}

LookupResult<std::vector<double>> ReadIndexedVector(const ElementIndex& scope, std::string_view key)
{
    const auto entries = ReadEntries(scope, key, HalfEntries::Refuse);
    if (!entries || entries->empty())
        return EntryNotFound<std::vector<double>>(key);

    // The map is sorted by index and known not to be empty here, so its last key is the largest.
    const int largest = entries->rbegin()->first;
    // The largest index sets the size of the vector, so it is checked before anything is
    // allocated: 10000 gives 10001 values, 10001 is refused.
    if (largest > kLargestVectorIndex)
        RefuseIndex(key, IntToString(largest));
    if (largest <= 0) {
        WarnIgnored(scope, key, "it has no index above 0");
        return EntryNotFound<std::vector<double>>(key);
    }

    // Indices are used as they stand and gaps become 0: entries 1 = 0.5 and 3 = 0.2 give 0, 0.5,
    // 0, 0.2.
    std::vector<double> values(static_cast<std::size_t>(largest) + 1, 0.0);
    for (const auto& [index, value] : *entries) {
        if (index >= 0)
            values[static_cast<std::size_t>(index)] = value;
        else
            WarnIgnored(scope, Concat({key, "[", IntToString(index), "]"}), "its index is negative");
    }
    return {std::move(values)};
}

LookupResult<std::map<int, double>> ReadIndexedMap(const ElementIndex& scope, std::string_view key)
{
    // A map takes room only for the entries present, so negative indices and those above
    // kLargestVectorIndex are kept, unlike in ReadIndexedVector.
    auto entries = ReadEntries(scope, key, HalfEntries::Skip);
    if (!entries)
        std::cout << "Unexpected Exception \n";
    if (!entries || entries->empty())
        return EntryNotFound<std::map<int, double>>(key);
    return {std::move(*entries)};
}

} // namespace vkvr

/*
 * Changes XML text at random while keeping its tags balanced, guided by sample documents. The
 * constructor cuts the samples into elements and attribute values and files them by tag, by parent
 * tag and by "tag@attribute". mutate then applies one to three random changes, which draw their
 * replacements from that store or from the fixed lists of odd numbers, dates and words. Each
 * change parses the text afresh, because the offsets that Parse records are stale after an edit. A
 * change that finds nothing to work on returns false and leaves the text as it was.
 */
#include "XmlMutator.h"

#include <algorithm>
#include <cstdlib>

namespace vkvr::fuzz {

namespace {

using Random = std::minstd_rand;

// Limits and their neighbours, such as 2147483647 and 2147483648 around the largest 32-bit int,
// values too large or too small for a double, such as 1e999 and 1e-999, and forms that a number
// parser reads only in part, such as "1,5" and "1e".
constexpr std::string_view kNumbers[] = {"0",           "-0",         "1",
                                         "-1",          "2",          "7",
                                         "12",          "18",         "30",
                                         "31",          "90",         "100",
                                         "200",         "360",        "361",
                                         "9999",        "65536",      "2147483647",
                                         "-2147483648", "2147483648", "4294967296",
                                         "0.0001",      "0.01",       "0.25",
                                         "0.5",         "0.75",       "0.999999999999",
                                         "1.000000001", "1.5",        "-0.5",
                                         "-1e-9",       "1e-17",      "1e-308",
                                         "5e-324",      "1e-999",     "2e9",
                                         "1e15",        "1e19",       "1e38",
                                         "1e155",       "1e308",      "-1e308",
                                         "1.7e308",     "1e999",      "NaN",
                                         "INF",         "-INF",       "0x10",
                                         "1,5",         "1e",         " 1",
                                         "1 "};
// Real days beside impossible ones (2024-02-29 exists, 2025-02-29 does not), and texts in other
// formats or no date at all.
constexpr std::string_view kDates[] = {
    "2025-01-01", "2025-01-31",          "2025-02-01",      "2024-12-31", "2024-02-29", "2025-02-29",
    "2026-01-01", "2010-12-31",          "2054-12-31",      "2055-01-01", "2125-01-01", "1400-01-01",
    "1399-12-31", "9999-12-31",          "10000-01-01",     "0000-00-00", "2025-13-01", "2025-1-1",
    "20250101",   "2025-01-01T00:00:00", "not-a-date-time", "+infinity"};
/// Words that the library knows and no example uses, and texts that no reader expects.
constexpr std::string_view kWords[] = {"aaa",
                                       "aa+",
                                       "a",
                                       "bbb-",
                                       "bb",
                                       "b-",
                                       "ccc+",
                                       "ccc",
                                       "ccc-",
                                       "cc",
                                       "c",
                                       "d",
                                       "nr",
                                       "wd",
                                       "AAA",
                                       "aa1",
                                       "baa3",
                                       "caa3",
                                       "ca",
                                       "rwn",
                                       "rwp",
                                       "outn",
                                       "outp",
                                       "blank",
                                       "yes",
                                       "no",
                                       "one notch outn",
                                       "el",
                                       "lgd",
                                       "47",
                                       "47.11",
                                       "41.2",
                                       "",
                                       " ",
                                       "-",
                                       ".",
                                       "..",
                                       "a/b",
                                       "%s%n%s",
                                       "a#b",
                                       "a,b",
                                       "&lt;&amp;&gt;",
                                       "\xc3\xa9\xc4\xb0",
                                       "\xf0\x9f\x92\xb6"};
/// The keys of an asset and of its issuer that must differ from those of the asset copied.
constexpr std::string_view kIds[] = {"AID", "aID", "ID", "IID"};

// The list must not be empty, as its size is the divisor.
template <class List>
std::string_view Pick(const List& list, Random& random)
{
    return list[random() % std::size(list)];
}

// Draws from 0 to count - 1. A count of 0 also gives 0, so a caller must rule out an empty list
// before using the result as an index.
std::size_t Below(std::size_t count, Random& random)
{
    return count == 0 ? 0 : random() % count;
}

bool IsNameCharacter(char c)
{
    // The cast matters for bytes above 127, which may be negative as char and are then outside
    // what isalnum accepts.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-' || c == '.' || c == ':';
}

/// Skips a comment, a processing instruction, a section or a declaration; npos when it does not end.
std::size_t SkipMarkup(std::string_view text, std::size_t at)
{
    // The order counts, because "<!" also begins a comment and a CDATA section. Were it tried
    // first, "<!-- a>b -->" would end at the '>' after the a.
    for (const auto& [opening, closing] : {std::pair<std::string_view, std::string_view>{"<!--", "-->"},
                                           {"<?", "?>"},
                                           {"<![CDATA[", "]]>"},
                                           {"<!", ">"}})
        if (text.substr(at).starts_with(opening)) {
            // The search starts behind the opening, so that its own characters cannot serve as the
            // end.
            const auto end = text.find(closing, at + opening.size());
            return end == std::string_view::npos ? end : end + closing.size();
        }
    // An unchanged position tells Parse that a tag starts here.
    return at;
}

/// Every copied asset gets new ids, and most often its issuer too.
std::string Renamed(std::string asset, std::string_view suffix, Random& random)
{
    // The suffix goes in before the closing quote: with "-3", <AID v="A1" becomes <AID v="A1-3".
    for (const std::string_view id : kIds) {
        // One copy in five keeps its issuer's id, so that several assets can share an issuer.
        if (id == "IID" && random() % 5 == 0)
            continue;
        // The '<' and the v=" pin the whole tag name; otherwise "ID" would also match inside "AID"
        // and "IID".
        const std::string opening = "<" + std::string(id) + " v=\"";
        for (auto at = asset.find(opening); at != std::string::npos; at = asset.find(opening, at + 1))
            asset.insert(asset.find('"', at + opening.size()), suffix);
    }
    return asset;
}

} // namespace

// Each sample that parses adds to the same store, so the flags and lists for a key span all
// samples. A sample that does not parse adds nothing.
XmlMutator::XmlMutator(const std::vector<std::string>& samples)
{
    for (const std::string& sample : samples) {
        std::vector<Element> elements;
        std::vector<Value> values;
        if (!Parse(sample, elements, values))
            continue;
        for (const Element& element : elements) {
            std::string text = sample.substr(element.start, element.end - element.start);
            // The copy must come before the move in the next line. A root element is filed under
            // the empty parent tag.
            childrenByParent_[element.parentTag].push_back(text);
            donors_[element.tag].push_back(std::move(text));
        }
        for (const Value& value : values) {
            const std::string text = sample.substr(value.start, value.end - value.start);
            char* end = nullptr;
            std::strtod(text.c_str(), &end);
            // strtod leaves end at the first character it could not use, so "12" is a number and
            // "1,5" is not. An empty text would pass the second test alone.
            const bool number = !text.empty() && *end == '\0';
            // The first value of a key sets the flag and later ones can only clear it: "1", "2",
            // "x" give true, true, false.
            numeric_.try_emplace(value.key, number).first->second &= number;
            // "1e5" and "2.0" are numbers but not whole, as the test goes by spelling.
            whole_.try_emplace(value.key, number).first->second &=
                number && text.find_first_of(".eE") == text.npos;
            // Duplicates stay in the list, so a value that is frequent in the samples is drawn
            // more often.
            seenValues_[value.key].push_back(text);
        }
    }
}

// Siblings are matched by the index of their parent, not its tag, so equal tags under another
// parent of the same name do not count.
std::size_t XmlMutator::CountSiblings(const std::vector<Element>& elements, std::size_t parent,
                                      std::string_view tag)
{
    return std::size_t(std::ranges::count_if(
        elements, [&](const Element& element) { return element.parent == parent && element.tag == tag; }));
}

// A light scan, not a full XML parser: it checks that tags nest and records offsets into the text.
// Elements come in the order of their start tags, so a parent precedes its children and index 0 is
// the first root. Only double-quoted attributes are seen. On false, both lists may be partly
// filled and must not be used.
bool XmlMutator::Parse(std::string_view text, std::vector<Element>& elements, std::vector<Value>& values)
{
    // Indexes of the elements still open, innermost last; pointers would not survive the growth of
    // the vector.
    std::vector<std::size_t> open;
    for (auto at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        // Markup without an end gives npos, with which the next find ends the loop.
        if (const auto skipped = SkipMarkup(text, at); skipped != at) {
            at = skipped;
            continue;
        }
        const bool closing = text.substr(at).starts_with("</");
        auto nameEnd = at + (closing ? 2 : 1);
        while (nameEnd < text.size() && IsNameCharacter(text[nameEnd]))
            ++nameEnd;
        const std::string tag(text.substr(at + (closing ? 2 : 1), nameEnd - at - (closing ? 2 : 1)));
        const auto tagEnd = text.find('>', nameEnd);
        if (tag.empty() || tagEnd == std::string_view::npos)
            return false;
        if (closing) {
            // An end tag must match the innermost open element, so "<a><b></a>" is refused.
            if (open.empty() || elements[open.back()].tag != tag)
                return false;
            elements[open.back()].end = tagEnd + 1;
            open.pop_back();
        } else {
            // The end is that of the start tag for now. It stays so for "<a/>" and is moved behind
            // the end tag when one closes the element.
            elements.push_back({.start = at,
                                .end = tagEnd + 1,
                                .tag = tag,
                                .parentTag = open.empty() ? "" : elements[open.back()].tag,
                                .parent = open.empty() ? std::string::npos : open.back()});
            // npos is larger than any tagEnd, so the loop also stops when no further attribute
            // follows.
            for (auto equals = text.find("=\"", nameEnd); equals < tagEnd;
                 equals = text.find("=\"", equals + 2)) {
                auto keyStart = equals;
                while (keyStart > nameEnd && IsNameCharacter(text[keyStart - 1]))
                    --keyStart;
                const auto valueEnd = text.find('"', equals + 2);
                // Also catches a value without a closing quote, and one that holds a '>', since
                // tagEnd is then the '>' inside it.
                if (valueEnd > tagEnd)
                    return false;
                // The range leaves out the quotes. <AID v="A1"> gives the key "AID@v" and the
                // value "A1".
                values.push_back({.start = equals + 2,
                                  .end = valueEnd,
                                  .key = tag + "@" + std::string(text.substr(keyStart, equals - keyStart))});
            }
            if (text[tagEnd - 1] != '/')
                open.push_back(elements.size() - 1);
        }
        at = tagEnd + 1;
    }
    // Several roots in a row, as in "<a/><b/>", are accepted; a text without any element is not.
    return open.empty() && !elements.empty();
}

// The draws come in order, each taking a share of what the earlier ones left. For a key with whole
// numbers only and no "Date" in its name, that is 108 in 144 for an integer from -2 to 400, 12 for
// a value from the samples, 3 for a date or word, 7 for a fraction between -2 and 2, and 14 for an
// entry of kNumbers.
std::string XmlMutator::pickValue(const std::string& key, Random& random) const
{
    const auto seen = seenValues_.find(key);
    const auto numeric = numeric_.find(key);
    // A key that no sample had counts as not numeric.
    const bool number = numeric != numeric_.end() && numeric->second;
    if (const auto whole = whole_.find(key); whole != whole_.end() && whole->second && random() % 4 != 0)
        return std::to_string(std::uniform_int_distribution<int>(-2, 400)(random));
    if (seen != seenValues_.end() && random() % 3 == 0)
        return seen->second[Below(seen->second.size(), random)];
    if (random() % 8 == 0)
        return std::string(random() % 2 == 0 ? Pick(kDates, random) : Pick(kWords, random));
    if (number && random() % 3 == 0)
        return std::to_string(std::uniform_real_distribution<double>(-2, 2)(random));
    // A key with "Date" in its name gets a date here even if its samples were all numbers.
    if (number || key.find("Date") != std::string::npos)
        return std::string(key.find("Date") != std::string::npos ? Pick(kDates, random)
                                                                 : Pick(kNumbers, random));
    return std::string(Pick(kWords, random));
}

// With everyOne, all values under the drawn key get the same replacement, so that references
// between them can stay equal; otherwise one value changes.
bool XmlMutator::changeValue(std::string& text, Random& random, bool everyOne) const
{
    std::vector<Element> elements;
    std::vector<Value> values;
    if (!Parse(text, elements, values) || values.empty())
        return false;
    const std::string key = values[Below(values.size(), random)].key;
    const std::string replacement = pickValue(key, random);
    const auto chosen = Below(values.size(), random);
    // Going from the back keeps the offsets of the values still to come valid when a replacement
    // has another length. With five values, the first step has index 5 - 0 - 1 = 4.
    for (auto value = values.rbegin(); value != values.rend(); ++value)
        if (everyOne ? value->key == key : std::size_t(values.rend() - value - 1) == chosen)
            text.replace(value->start, value->end - value->start, replacement);
    return true;
}

// Removes an element, doubles it or swaps it for one of the same tag from the samples, each in a
// third of the draws.
bool XmlMutator::changeElement(std::string& text, Random& random) const
{
    std::vector<Element> elements;
    std::vector<Value> values;
    // At least two elements are needed, because the draw below leaves out index 0, the root.
    if (!Parse(text, elements, values) || elements.size() < 2)
        return false;
    const Element& element = elements[1 + Below(elements.size() - 1, random)];
    // Taken before the edit, while the offsets still hold.
    const std::string copy = text.substr(element.start, element.end - element.start);
    const auto donors = donors_.find(element.tag);
    // Most elements may come once only; lists are those that hold more than one already.
    const bool inList = CountSiblings(elements, element.parent, element.tag) > 1;
    switch (random() % 3) {
    case 0: text.erase(element.start, element.end - element.start); break;
    case 1:
        // Outside a list, seven of eight attempts to double are dropped. The last draw is made
        // only when the element is not in a list.
        if (!inList && random() % 8 != 0)
            return false;
        text.insert(element.end, copy);
        break;
    default:
        if (donors == donors_.end())
            return false;
        text.replace(element.start, element.end - element.start,
                     donors->second[Below(donors->second.size(), random)]);
    }
    return true;
}

// Puts a sample child under a random element whose tag had children in the samples. With no child
// of that tag there, or with two or more, the new one is appended; with exactly one, it replaces
// that one.
bool XmlMutator::addChild(std::string& text, Random& random) const
{
    std::vector<Element> elements;
    std::vector<Value> values;
    if (!Parse(text, elements, values))
        return false;
    // Parse succeeds only with at least one element, so the index is valid.
    const std::size_t parentIndex = Below(elements.size(), random);
    const Element& parent = elements[parentIndex];
    const auto children = childrenByParent_.find(parent.tag);
    const std::string closing = "</" + parent.tag + ">";
    // An element written as "<a/>" has no end tag to insert before, so it is passed over.
    if (children == childrenByParent_.end() || !text.substr(0, parent.end).ends_with(closing))
        return false;
    const std::string& child = children->second[Below(children->second.size(), random)];
    std::vector<Element> parsed;
    std::vector<Value> ignored;
    // The child was cut from a sample that parsed, so it yields at least one element and front()
    // below is valid.
    Parse(child, parsed, ignored);
    // A child that may come once only takes the place of the one there.
    const std::string_view tag = parsed.front().tag;
    if (CountSiblings(elements, parentIndex, tag) == 1)
        for (const Element& element : elements)
            if (element.parent == parentIndex && element.tag == tag) {
                // Returning at once is necessary, as the edit makes the offsets in elements stale.
                text.replace(element.start, element.end - element.start, child);
                return true;
            }
    // This position lies just before the parent's end tag, which makes the child the last one.
    text.insert(parent.end - closing.size(), child);
    return true;
}

// Grows the portfolio by 1 to 70 copied assets, placed before the first "</Ptfl>".
bool XmlMutator::crowd(std::string& text, Random& random) const
{
    std::vector<Element> elements;
    std::vector<Value> values;
    // Works on elements and text by reference, so it may be called only after Parse has filled the
    // list and before the text changes.
    const auto ownAssets = [&] {
        std::vector<std::string> assets;
        for (const Element& element : elements)
            if (element.parentTag == "Ptfl")
                assets.push_back(text.substr(element.start, element.end - element.start));
        return assets;
    };
    const auto end = text.find("</Ptfl>");
    if (!Parse(text, elements, values) || end == std::string::npos)
        return false;
    // Required even when the deal's own assets are used in the end.
    const auto donors = donors_.find("Asst");
    if (donors == donors_.end())
        return false;
    const std::vector<std::string> own = ownAssets();
    // A text without assets of its own draws from the samples; any other does so half of the time.
    const std::vector<std::string>& assets = own.empty() || random() % 2 == 0 ? donors->second : own;
    std::string added;
    // The falling count gives each copy in this call its own suffix: two copies of "A1" may become
    // "A1-5" and "A1-4".
    for (std::size_t count = 1 + Below(70, random); count > 0; --count)
        added += Renamed(assets[Below(assets.size(), random)], "-" + std::to_string(count), random);
    text.insert(end, added);
    return true;
}

// True when at least one step made a change. A step that fails is not made up for, so a text that
// does not parse comes back untouched with false.
bool XmlMutator::mutate(std::string& text, Random& random) const
{
    bool changed = false;
    for (std::size_t times = 1 + Below(3, random); times > 0; --times) {
        // The number of case labels sets the odds in 13: five for one value, two for all values of
        // a key, three for an element, two for a child and one for a crowd of assets.
        switch (random() % 13) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: changed |= changeValue(text, random, false); break;
        case 5:
        case 6: changed |= changeValue(text, random, true); break;
        case 7:
        case 8:
        case 9: changed |= changeElement(text, random); break;
        case 10:
        case 11: changed |= addChild(text, random); break;
        default: changed |= crowd(text, random);
        }
    }
    return changed;
}

} // namespace vkvr::fuzz

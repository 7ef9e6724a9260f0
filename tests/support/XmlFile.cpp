/*
 * Answers questions about a parsed document by path. The method all() walks the path from the
 * root, one step at a time, and the other queries build on it. Those that need exactly one element
 * go through single(), which throws otherwise, while the list queries accept no match and return
 * an empty list.
 */
#include "support/XmlFile.h"

#include "utils/Numbers.h"
#include "utils/Text.h"
#include "xml/ValueReaders.h"

#include <utility>

namespace vkvr::test {
namespace {

std::string TextOf(const DOMElement& element, std::string_view attribute)
{
    return GetAttribute<std::string>(&element, attribute).value;
}

double NumberOf(const DOMElement& element, std::string_view attribute)
{
    // An unreadable number throws, so a malformed result cannot pass for a zero in a test.
    if (const auto number = ParseNumber<double>(TextOf(element, attribute)))
        return *number;
    throw std::invalid_argument(Concat({"no number in the attribute '", attribute, "'"}));
}

/// The step is "Name" or "Name[attribute=text]".
Elements FindBelow(const DOMElement& parent, std::string_view step)
{
    // For "Pair[i=3]" the bracket is at 4, the name is "Pair" and the condition is "i=3", cut into
    // "i" and "3". Without a bracket the position is npos, and substr takes the whole step as the
    // name.
    const std::size_t bracket = step.find('[');
    Elements found = GetElementsByTagName(&parent, step.substr(0, bracket));
    if (bracket != std::string_view::npos) {
        const std::string_view condition = step.substr(bracket + 1, step.size() - bracket - 2);
        const std::size_t equals = condition.find('=');
        // The comparison is of text, not of numbers: [i=3] does not match an element with i="03".
        std::erase_if(found, [&](const DOMElement* element) {
            return TextOf(*element, condition.substr(0, equals)) != condition.substr(equals + 1);
        });
    }
    return found;
}

} // namespace

// The handler parses in the initialiser of root_, so handler_ must stay declared before root_ in
// the class.
XmlFile::XmlFile(const std::filesystem::path& file) : root_(handler_.ParseCleanRoot(file.string()))
{
    if (root_ == nullptr)
        throw std::invalid_argument("cannot read " + file.string());
}

Elements XmlFile::all(std::string_view path) const
{
    Elements found{root_};
    if (path.empty())
        return found;
    // The exchange hands over the matches of the last step and leaves the list empty for those of
    // the next. If elements of the same name are nested, what lies below the inner one is found
    // from both and appears twice.
    for (const std::string_view step : Split(path, '/'))
        for (const DOMElement* parent : std::exchange(found, {}))
            std::ranges::copy(FindBelow(*parent, step), std::back_inserter(found));
    return found;
}

const DOMElement& XmlFile::single(std::string_view path) const
{
    const Elements found = all(path);
    // No match is refused like several are, and the message gives the count, so that a wrong path
    // can be told from an ambiguous one.
    if (found.size() != 1)
        throw std::invalid_argument(Concat({std::to_string(found.size()), " elements match '", path, "'"}));
    return *found.front();
}

std::string XmlFile::text(std::string_view path, std::string_view attribute) const
{
    return TextOf(single(path), attribute);
}

double XmlFile::number(std::string_view path, std::string_view attribute) const
{
    return NumberOf(single(path), attribute);
}

std::vector<std::string> XmlFile::childNames(std::string_view path) const
{
    std::vector<std::string> names;
    // These are the direct children, unlike the steps of a path, which search every depth.
    for (const DOMElement* child : GetChildElements(&single(path)))
        names.push_back(FromXmlString(child->getTagName()));
    return names;
}

std::vector<double> XmlFile::numbers(std::string_view path, std::string_view attribute) const
{
    std::vector<double> values;
    for (const DOMElement* element : all(path))
        values.push_back(NumberOf(*element, attribute));
    return values;
}

std::vector<std::string> XmlFile::texts(std::string_view path, std::string_view attribute) const
{
    std::vector<std::string> values;
    for (const DOMElement* element : all(path))
        values.push_back(TextOf(*element, attribute));
    return values;
}

std::vector<std::vector<std::string>> XmlFile::assetRecords() const
{
    std::vector<std::vector<std::string>> records;
    for (const DOMElement* element : all("Asst/AOstr")) {
        const std::string text = GetText(*element);
        // Empty fields are kept, so a field's position stays meaningful: "a##b" gives three
        // fields. A separator at the very end adds none.
        const auto fields = Split(text, '#');
        records.emplace_back(fields.begin(), fields.end());
    }
    return records;
}

} // namespace vkvr::test

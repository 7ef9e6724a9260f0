#include "xml/ElementRows.h"

#include "utils/Text.h"

#include <xercesc/dom/DOMComment.hpp>
#include <xercesc/util/TransService.hpp>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vkvr {
namespace {

/// The hidden node is a comment that starts with a character that no XML document can hold, so no comment of
/// a deal does, and then its level.
constexpr XMLCh kPackedRowsMark = 0xFFFF;
constexpr std::size_t kHeaderSize = 2;

constexpr std::string_view kLettersAndDigits =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
/// Written as they are in an attribute, in any encoding.
constexpr const char* kPlainCharacters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.+-";

bool IsName(std::string_view name)
{
    return !name.empty() && !(name.front() >= '0' && name.front() <= '9') &&
           name.find_first_not_of(kLettersAndDigits) == std::string_view::npos;
}

/// Under a default namespace the serialiser would declare the empty one on every row. No deal has one, for
/// the schema has no target namespace.
bool HasDefaultNamespace(const DOMElement& element)
{
    const XMLCh* uri = element.lookupNamespaceURI(nullptr);
    return uri != nullptr && *uri != 0;
}

} // namespace

XmlString LineBreak(const RowLayout& layout, unsigned level)
{
    if (!layout.prettyPrint)
        return {};
    XmlString text = level == 1 && layout.spaceFirstLevel ? layout.newLine + layout.newLine : layout.newLine;
    text.append(2 * std::size_t{level}, u' ');
    return text;
}

ElementRows::ElementRows(std::string_view element, std::initializer_list<std::string_view> attributes)
    : element_(element), attributes_(attributes.begin(), attributes.end())
{
    if (!IsName(element) || attributes.size() == 0 || !std::ranges::all_of(attributes, IsName) ||
        !std::ranges::is_sorted(attributes))
        throw std::invalid_argument("rows need ASCII names, and attributes in the order that Xerces writes");
}

void ElementRows::add(std::initializer_list<std::string_view> values)
{
    if (values.size() != attributes_.size())
        throw std::invalid_argument("a row needs a value for each attribute");
    for (const std::string_view text : values) {
        values_ += text;
        valueEnds_.push_back(values_.size());
    }
}

void ElementRows::appendTo(DOMElement& parent) const
{
    // One pass over all values: the string ends with a null, which is not plain.
    if (std::strspn(values_.c_str(), kPlainCharacters) != values_.size())
        throw std::invalid_argument("a value of a row holds a character that XML escapes");
    if (rows() <= 2 || HasDefaultNamespace(parent)) {
        for (std::size_t row = 0; row < rows(); ++row)
            appendElement(parent, row);
        return;
    }
    // Between two childless elements, where the writer expects the hidden node.
    appendElement(parent, 0);
    parent.appendChild(
        parent.getOwnerDocument()->createComment(packedMarkup(ElementsAbove(parent) + 1).c_str()));
    appendElement(parent, rows() - 1);
}

std::string_view ElementRows::value(std::size_t row, std::size_t attribute) const
{
    const std::size_t index = row * attributes_.size() + attribute;
    const std::size_t start = index > 0 ? valueEnds_[index - 1] : 0;
    return std::string_view(values_).substr(start, valueEnds_[index] - start);
}

void ElementRows::appendElement(DOMElement& parent, std::size_t row) const
{
    DOMElement& element = AppendElement(parent, element_);
    for (std::size_t attribute = 0; attribute < attributes_.size(); ++attribute)
        SetAttribute(element, attributes_[attribute], value(row, attribute));
}

/// Every row but the first and the last, each after its line break.
XmlString ElementRows::packedMarkup(unsigned level) const
{
    // What comes before each value, '\n  <name a="', '" b="' and so on, and what comes after the last.
    const std::string rowStart = FromXmlString(LineBreak(RowLayout(), level).c_str()) + "<" + element_ + " ";
    std::vector<std::string> before;
    for (const std::string& attribute : attributes_)
        before.push_back(Concat({before.empty() ? rowStart : "\" ", attribute, "=\""}));
    const std::string_view after = "\"/>";

    std::string markup;
    for (std::size_t row = 1; row + 1 < rows(); ++row) {
        for (std::size_t attribute = 0; attribute < attributes_.size(); ++attribute) {
            markup += before[attribute];
            markup += value(row, attribute);
        }
        markup += after;
    }
    // ASCII, so Xerces' UTF-8 decoder gives one code unit for each character.
    const xercesc::TranscodeFromStr units(reinterpret_cast<const XMLByte*>(markup.data()), markup.size(),
                                          "UTF-8");
    XmlString packed = {kPackedRowsMark, static_cast<XMLCh>(level)};
    packed.append(units.str(), units.length());
    return packed;
}

std::optional<PackedRows> FindPackedRows(const DOMNode& node)
{
    if (node.getNodeType() != DOMNode::COMMENT_NODE)
        return std::nullopt;
    const auto& comment = static_cast<const xercesc::DOMComment&>(node);
    const XMLCh* text = comment.getData();
    if (comment.getLength() < kHeaderSize || text[0] != kPackedRowsMark)
        return std::nullopt;
    return PackedRows{.level = text[1],
                      .markup = XmlStringView(text + kHeaderSize, comment.getLength() - kHeaderSize)};
}

} // namespace vkvr

#pragma once

#include "xml/Dom.h"

#include <initializer_list>
#include <optional>

/// Many childless elements of one name and the same attributes, such as the 10,001 rows of a distribution.
/// As DOM nodes they took most of a short run, for Xerces casts and compares names on every node it builds
/// and writes. Here only the first and the last row are elements; the rows between them are one hidden node
/// that holds their markup, laid out as XmlHandler::WriteDocument writes, which writes it where the rows
/// would have been, byte for byte as it would have written them (PackedRowsWriter.cpp says why). A search of
/// the document sees only the two elements.
namespace vkvr {

/// How the serialiser places an element. The defaults are XmlHandler's: indented, a blank line before each
/// element of the first level below the root, and Xerces' own new line.
struct RowLayout {
    bool prettyPrint = true;
    bool spaceFirstLevel = true;
    XmlString newLine = u"\n";

    bool operator==(const RowLayout&) const = default;
};

/// What the serialiser writes before an element with that many elements above it, when no text before it
/// ends a line: its new line (twice on the first level) and two spaces a level.
XmlString LineBreak(const RowLayout& layout, unsigned level);

class ElementRows {
public:
    /// The names are ASCII letters and digits. Xerces writes attributes in the order of their names, so the
    /// names come in that order. Throws std::invalid_argument otherwise.
    ElementRows(std::string_view element, std::initializer_list<std::string_view> attributes);

    /// A value for each attribute, in their order. Throws std::invalid_argument for another count.
    void add(std::initializer_list<std::string_view> values);

    /// Appends the rows after the last child of the element. They are laid out for where it is, so it stays
    /// there. Only values that Xerces writes as they are, in any encoding, can be packed: ASCII letters and
    /// digits, '.', '+' and '-'. Throws std::invalid_argument for any other, and leaves the element as it
    /// was.
    void appendTo(DOMElement& parent) const;

private:
    std::size_t rows() const { return valueEnds_.size() / attributes_.size(); }
    std::string_view value(std::size_t row, std::size_t attribute) const;
    void appendElement(DOMElement& parent, std::size_t row) const;
    XmlString packedMarkup(unsigned level) const;

    std::string element_;
    std::vector<std::string> attributes_;
    /// The values of one row after the other, each ending where its end says.
    std::string values_;
    std::vector<std::size_t> valueEnds_;
};

/// The rows that ElementRows packed into a hidden node, each after its line break.
struct PackedRows {
    /// The number of elements above the rows that they are laid out for, in the default layout.
    unsigned level;
    XmlStringView markup;
};

/// None for a node that is not hidden.
std::optional<PackedRows> FindPackedRows(const DOMNode& node);

} // namespace vkvr

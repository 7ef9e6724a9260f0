#pragma once

#include "xml/Dom.h"

#include <initializer_list>

namespace vkvr {

/// The elements below a node, listed in one walk, for a reader that looks up many names. It shows the
/// document as it was then. A node converts to its index, so a single look-up needs no ceremony.
class ElementIndex {
public:
    ElementIndex(const DOMNode* top); // NOLINT(google-explicit-constructor)

    /// The same without the elements named `containerName` and what they hold.
    ElementIndex outside(std::string_view containerName) const;

    /// In document order.
    Elements all(std::string_view name) const;

    /// Null when there is none.
    DOMElement* first(std::string_view name) const;

    /// Null when there is none or more than one.
    DOMElement* single(std::string_view name) const;

    const DOMNode* top() const { return top_; }

private:
    struct Entry {
        XmlStringView name;
        DOMElement* element;

        bool is(std::string_view other) const;
    };

    const DOMNode* top_;
    std::vector<Entry> entries_;
};

/// Takes the elements that have one of the names out of the document and out of the index.
void RemoveElementsByTagName(ElementIndex& scope, std::initializer_list<std::string_view> names);

} // namespace vkvr

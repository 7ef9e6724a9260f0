#pragma once

#include "xml/XmlString.h"

#include <xercesc/dom/DOMDocument.hpp>
#include <xercesc/dom/DOMElement.hpp>

#include <string_view>
#include <vector>

/// Finding and editing elements. Names are ASCII and compared exactly. A search below a null node, or below
/// one that is no element, finds nothing. Nodes belong to their document; nothing here releases one.
namespace vkvr {

using xercesc::DOMDocument;
using xercesc::DOMElement;
using xercesc::DOMNode;
using Elements = std::vector<DOMElement*>;

inline bool IsElement(const DOMNode* node)
{
    return node != nullptr && node->getNodeType() == DOMNode::ELEMENT_NODE;
}

bool HasName(const DOMNode& node, std::string_view name);

/// Visits the elements below the node, at any depth, in document order. Xerces' own element lists are never
/// freed and start over after every edit, which makes them quadratic on a large deal.
template <class Visit>
void ForEachDescendant(const DOMNode* top, Visit&& visit)
{
    if (!IsElement(top))
        return;
    // Recursion spares asking for parents, which costs Xerces a dynamic_cast. The parser bounds the depth.
    for (DOMNode* child = top->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (IsElement(child)) {
            visit(*static_cast<DOMElement*>(child));
            ForEachDescendant(child, visit);
        }
    }
}

Elements GetChildElements(const DOMNode* node);

/// The number of elements that hold the node, which the serialiser indents by.
unsigned ElementsAbove(const DOMNode& node);

/// The first direct child of that name, whatever its node type.
DOMNode* FindChildNodeByName(const DOMNode* node, std::string_view name);

/// All descendants of that name, in document order.
Elements GetElementsByTagName(const DOMNode* node, std::string_view name);

/// The only descendant of that name, at any depth; null when there is none or more than one.
DOMElement* GetSingleElementByTagName(const DOMNode* node, std::string_view name);

/// Like GetSingleElementByTagName, where the element is expected to be a child.
inline DOMElement* GetChildElement(const DOMNode* node, std::string_view name)
{
    return GetSingleElementByTagName(node, name);
}

/// Detaches the node from its parent; does nothing for null.
void RemoveNode(DOMNode* node);

/// A new, empty last child.
DOMElement& AppendElement(DOMElement& parent, std::string_view name);

/// The first direct child of that name; a new, empty last one when there is none.
DOMElement& FindOrAppendChild(DOMElement& parent, std::string_view name);

/// Removes the first descendant of that name, if any, and appends an empty one.
DOMElement& ResetChildElement(DOMElement& parent, std::string_view name);

void SetAttribute(DOMElement& element, std::string_view name, std::string_view text);

/// Fixed notation with six decimals. Throws an InputError, naming element and attribute, for nan and inf.
void SetNumberAttribute(DOMElement& element, std::string_view name, double value);

/// The text that SetNumberAttribute gives an attribute of an element of that name, and its error.
std::string NumberAttributeText(std::string_view element, std::string_view attribute, double value);

std::string GetText(const DOMNode& node);
void SetText(DOMNode& node, std::string_view text);

} // namespace vkvr

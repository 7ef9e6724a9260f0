/*
 * Walks and edits the element tree through plain child and parent links, transcoding names and
 * text on the way to and from Xerces. The by-name searches for descendants collect the matches
 * first and decide afterwards. New elements are made by the owning document, which also keeps
 * those that are detached. Numbers share one error form, whether they go to an attribute or are
 * wanted as text.
 */
#include "xml/Dom.h"

#include "utils/InputError.h"
#include "utils/Numbers.h"
#include "utils/Text.h"

namespace vkvr {

bool HasName(const DOMNode& node, std::string_view name)
{
    const XMLCh* unit = node.getNodeName();
    // A node name that ends early differs at its closing zero, so the loop doesn't run past it;
    // the final test rejects a longer name.
    for (const char letter : name)
        if (*unit++ != static_cast<XMLCh>(letter))
            return false;
    return *unit == 0;
}

Elements GetChildElements(const DOMNode* node)
{
    Elements children;
    if (IsElement(node))
        for (DOMNode* child = node->getFirstChild(); child != nullptr; child = child->getNextSibling())
            if (IsElement(child))
                children.push_back(static_cast<DOMElement*>(child));
    return children;
}

unsigned ElementsAbove(const DOMNode& node)
{
    unsigned count = 0;
    // The document node ends the chain and is no element, so the root element gets 0 and its
    // children 1.
    for (const DOMNode* above = node.getParentNode(); above != nullptr; above = above->getParentNode())
        count += IsElement(above) ? 1 : 0;
    return count;
}

DOMNode* FindChildNodeByName(const DOMNode* node, std::string_view name)
{
    DOMNode* child = node != nullptr ? node->getFirstChild() : nullptr;
    while (child != nullptr && !HasName(*child, name))
        child = child->getNextSibling();
    return child;
}

Elements GetElementsByTagName(const DOMNode* node, std::string_view name)
{
    Elements found;
    ForEachDescendant(node, [&](DOMElement& element) {
        if (HasName(element, name))
            found.push_back(&element);
    });
    return found;
}

DOMElement* GetSingleElementByTagName(const DOMNode* node, std::string_view name)
{
    const Elements found = GetElementsByTagName(node, name);
    // Two matches give null just as none does, so a caller can't tell a duplicate from an absence.
    return found.size() == 1 ? found.front() : nullptr;
}

void RemoveNode(DOMNode* node)
{
    // removeChild hands the node back without freeing it; its memory stays with the document.
    if (node != nullptr && node->getParentNode() != nullptr)
        node->getParentNode()->removeChild(node);
}

DOMElement& AppendElement(DOMElement& parent, std::string_view name)
{
    DOMElement* child = parent.getOwnerDocument()->createElement(ToXmlString(name).c_str());
    parent.appendChild(child);
    return *child;
}

DOMElement& FindOrAppendChild(DOMElement& parent, std::string_view name)
{
    DOMNode* child = FindChildNodeByName(&parent, name);
    // A first namesake that is no element, such as a processing instruction, isn't passed over for
    // a later one: a new element is added.
    return IsElement(child) ? *static_cast<DOMElement*>(child) : AppendElement(parent, name);
}

DOMElement& ResetChildElement(DOMElement& parent, std::string_view name)
{
    // The old element is sought at any depth but the new one becomes a direct child, so a nested
    // one moves up; further namesakes stay.
    if (const Elements old = GetElementsByTagName(&parent, name); !old.empty())
        RemoveNode(old.front());
    return AppendElement(parent, name);
}

void SetAttribute(DOMElement& element, std::string_view name, std::string_view text)
{
    element.setAttribute(ToXmlString(name).c_str(), ToXmlString(text).c_str());
}

namespace {

InputError NoNumberFor(std::string_view element, std::string_view attribute, const std::range_error& failure)
{
    return InputError(Concat({"'", attribute, "' of '", element, "': ", failure.what()}));
}

} // namespace

void SetNumberAttribute(DOMElement& element, std::string_view name, double value)
{
    // The element's name is transcoded only for the message: this runs for every number the output holds.
    try {
        SetAttribute(element, name, DoubleToString(value));
    } catch (const std::range_error& failure) {
        throw NoNumberFor(FromXmlString(element.getTagName()), name, failure);
    }
}

std::string NumberAttributeText(std::string_view element, std::string_view attribute, double value)
{
    try {
        return DoubleToString(value);
    } catch (const std::range_error& failure) {
        throw NoNumberFor(element, attribute, failure);
    }
}

std::string GetText(const DOMNode& node)
{
    return FromXmlString(node.getTextContent());
}

void SetText(DOMNode& node, std::string_view text)
{
    // Replaces whatever the element held, child elements included, by the text.
    node.setTextContent(ToXmlString(text).c_str());
}

} // namespace vkvr

/*
 * Flattens what a schema allows in an element into lists that can be searched by name. The
 * constructor indexes the global declarations; of() works out the rule of an element when it is
 * first asked for and keeps it under the declaration's address. A declaration from root() or from
 * a ChildRule can be handed to of() again, which goes down one level at a time, so a schema that
 * nests an element in itself causes no endless recursion. The rules point into the model.
 */
#include "xml/SchemaRules.h"

#include "xml/XmlString.h"

#include <xercesc/framework/psvi/XSAttributeDeclaration.hpp>
#include <xercesc/framework/psvi/XSAttributeUse.hpp>
#include <xercesc/framework/psvi/XSComplexTypeDefinition.hpp>
#include <xercesc/framework/psvi/XSModelGroup.hpp>
#include <xercesc/framework/psvi/XSNamedMap.hpp>
#include <xercesc/framework/psvi/XSParticle.hpp>

#include <algorithm>

namespace vkvr {
namespace {

using xercesc::XSComplexTypeDefinition;
using xercesc::XSParticle;

XMLSize_t Times(XMLSize_t count, XMLSize_t factor)
{
    // kUnbounded is the largest number, so a plain product with it would wrap round: times 2 it
    // would come out one smaller. Zero still wins, since something repeated in a group that never
    // occurs does not occur either.
    if (count == ElementRule::kUnbounded || factor == ElementRule::kUnbounded)
        return count == 0 || factor == 0 ? 0 : ElementRule::kUnbounded;
    return count * factor;
}

XMLSize_t MaxOccurs(const XSParticle& particle)
{
    return particle.getMaxOccursUnbounded() ? ElementRule::kUnbounded : particle.getMaxOccurs();
}

/// Lists the elements of a content model with their occurrences. Order is kept only where the model is one
/// plain sequence; a choice lets each of its elements be left out.
void AddParticle(XSParticle& particle, XMLSize_t minFactor, XMLSize_t maxFactor, ElementRule& rule)
{
    // Occurrences multiply on the way down: an element allowed 1 to 3 times in a group allowed 0
    // to 2 times ends up with 0 to 6.
    const XMLSize_t minOccurs = Times(particle.getMinOccurs(), minFactor);
    const XMLSize_t maxOccurs = Times(MaxOccurs(particle), maxFactor);
    switch (particle.getTermType()) {
    case XSParticle::TERM_ELEMENT: {
        const xercesc::XSElementDeclaration* element = particle.getElementTerm();
        // The position is the index in the flattened list, so it counts on across nested groups.
        rule.children.push_back(
            {FromXmlString(element->getName()), element, minOccurs, maxOccurs, rule.children.size()});
        break;
    }
    case XSParticle::TERM_MODELGROUP: {
        const xercesc::XSModelGroup& group = *particle.getModelGroupTerm();
        const bool choice = group.getCompositor() == xercesc::XSModelGroup::COMPOSITOR_CHOICE;
        // The flag is only ever cleared, so one choice or repeated group anywhere makes the whole
        // element unordered. An outermost sequence that is merely optional keeps its order,
        // because its own minimum is not tested here.
        if (group.getCompositor() != xercesc::XSModelGroup::COMPOSITOR_SEQUENCE || minFactor != 1 ||
            maxFactor != 1 || maxOccurs != 1)
            rule.ordered = false;
        xercesc::XSParticleList* particles = group.getParticles();
        // Each branch of a choice gets a minimum of 0, so the rule alone does not tell that one of
        // the branches has to be present.
        for (XMLSize_t i = 0; particles != nullptr && i < particles->size(); ++i)
            AddParticle(*particles->elementAt(i), choice ? 0 : minOccurs, maxOccurs, rule);
        break;
    }
    case XSParticle::TERM_WILDCARD: rule.anyChildren = true; break;
    case XSParticle::TERM_EMPTY: break;
    }
}

void AddAttributes(XSComplexTypeDefinition& type, ElementRule& rule)
{
    rule.anyAttributes = type.getAttributeWildcard() != nullptr;
    xercesc::XSAttributeUseList* uses = type.getAttributeUses();
    for (XMLSize_t i = 0; uses != nullptr && i < uses->size(); ++i) {
        xercesc::XSAttributeUse& use = *uses->elementAt(i);
        xercesc::XSAttributeDeclaration& attribute = *use.getAttrDeclaration();
        rule.attributes.push_back(
            {FromXmlString(attribute.getName()), use.getRequired(), attribute.getTypeDefinition()});
    }
}

ElementRule RuleOf(const xercesc::XSElementDeclaration& element)
{
    ElementRule rule;
    xercesc::XSTypeDefinition* type = element.getTypeDefinition();
    // A simple type has neither children nor attributes, so its text type is the whole rule. This
    // test also makes the cast to a complex type below valid.
    if (type->getTypeCategory() == xercesc::XSTypeDefinition::SIMPLE_TYPE) {
        rule.text = static_cast<xercesc::XSSimpleTypeDefinition*>(type);
        return rule;
    }
    auto& complex = static_cast<XSComplexTypeDefinition&>(*type);
    AddAttributes(complex, rule);
    switch (complex.getContentType()) {
    case XSComplexTypeDefinition::CONTENTTYPE_SIMPLE: rule.text = complex.getSimpleType(); break;
    case XSComplexTypeDefinition::CONTENTTYPE_MIXED: rule.mixed = true; [[fallthrough]];
    case XSComplexTypeDefinition::CONTENTTYPE_ELEMENT:
        // This must be set before AddParticle runs, which can only take it back.
        rule.ordered = true;
        if (complex.getParticle() != nullptr)
            AddParticle(*complex.getParticle(), 1, 1, rule);
        break;
    case XSComplexTypeDefinition::CONTENTTYPE_EMPTY: break;
    }
    return rule;
}

template <class Rule>
const Rule* Named(const std::vector<Rule>& rules, std::string_view name)
{
    // Where a content model names the same element twice, the first entry is the one found. The
    // pointer leads into the vector and holds as long as that is unchanged.
    const auto found = std::ranges::find(rules, name, &Rule::name);
    return found == rules.end() ? nullptr : &*found;
}

template <class Rule>
std::vector<std::string> Names(const std::vector<Rule>& rules)
{
    std::vector<std::string> names;
    for (const Rule& rule : rules)
        names.push_back(rule.name);
    return names;
}

} // namespace

const ChildRule* ElementRule::child(std::string_view name) const
{
    return Named(children, name);
}

const AttributeRule* ElementRule::attribute(std::string_view name) const
{
    return Named(attributes, name);
}

std::vector<std::string> ElementRule::childNames() const
{
    return Names(children);
}

std::vector<std::string> ElementRule::attributeNames() const
{
    return Names(attributes);
}

SchemaRules::SchemaRules(xercesc::XSModel& model)
{
    xercesc::XSNamedMap<xercesc::XSObject>* elements =
        model.getComponents(xercesc::XSConstants::ELEMENT_DECLARATION);
    for (XMLSize_t i = 0; elements != nullptr && i < elements->getLength(); ++i) {
        const auto* element = static_cast<const xercesc::XSElementDeclaration*>(elements->item(i));
        // Names are stored without their namespace, and emplace keeps the first declaration when
        // two share a name.
        roots_.emplace(FromXmlString(element->getName()), element);
    }
}

const xercesc::XSElementDeclaration* SchemaRules::root(std::string_view name) const
{
    const auto found = roots_.find(name);
    return found == roots_.end() ? nullptr : found->second;
}

std::vector<std::string> SchemaRules::rootNames() const
{
    std::vector<std::string> names;
    for (const auto& [name, element] : roots_)
        names.push_back(name);
    return names;
}

const ElementRule& SchemaRules::of(const xercesc::XSElementDeclaration& element)
{
    const auto found = rules_.find(&element);
    // References to map entries survive later insertions, so a rule handed out earlier stays valid
    // while others are added.
    return found != rules_.end() ? found->second : rules_.emplace(&element, RuleOf(element)).first->second;
}

} // namespace vkvr

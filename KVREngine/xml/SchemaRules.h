#pragma once

#include <xercesc/framework/psvi/XSElementDeclaration.hpp>
#include <xercesc/framework/psvi/XSModel.hpp>
#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vkvr {

/// An element that may stand in another, with how often.
struct ChildRule {
    std::string name;
    const xercesc::XSElementDeclaration* declaration;
    XMLSize_t minOccurs;
    XMLSize_t maxOccurs;  ///< kUnbounded when there is no limit
    std::size_t position; ///< where a sequence puts it
};

struct AttributeRule {
    std::string name;
    bool required;
    xercesc::XSSimpleTypeDefinition* type;
};

/// What the schema lets one element hold: its keys, its attributes and its text.
struct ElementRule {
    static constexpr XMLSize_t kUnbounded = ~XMLSize_t{0};

    std::vector<ChildRule> children;
    bool ordered = false;     ///< the children come in the order of their positions
    bool anyChildren = false; ///< whatever it holds goes unchecked
    std::vector<AttributeRule> attributes;
    bool anyAttributes = false;
    bool mixed = false;                              ///< text may stand between the children
    xercesc::XSSimpleTypeDefinition* text = nullptr; ///< the type of its text, when it holds only text

    /// Null for a name that may not stand here.
    const ChildRule* child(std::string_view name) const;
    const AttributeRule* attribute(std::string_view name) const;
    std::vector<std::string> childNames() const;
    std::vector<std::string> attributeNames() const;
};

/// The rules of a loaded schema, read from its component model as elements are met.
class SchemaRules {
public:
    /// Lives no longer than the model.
    explicit SchemaRules(xercesc::XSModel& model);

    /// Null for a name that the schema does not declare as a document's root.
    const xercesc::XSElementDeclaration* root(std::string_view name) const;
    std::vector<std::string> rootNames() const;

    const ElementRule& of(const xercesc::XSElementDeclaration& element);

private:
    std::map<std::string, const xercesc::XSElementDeclaration*, std::less<>> roots_;
    std::map<const xercesc::XSElementDeclaration*, ElementRule> rules_;
};

} // namespace vkvr

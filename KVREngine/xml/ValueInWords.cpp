/*
 * Checks a value against a schema type and puts the reason for a refusal into words. Both public
 * functions climb the chain of base types: Accepts up to the built-in type, to see whether the
 * value can be checked by itself, and WhyRefused up to the nearest named type, to have something
 * to call it. WhyRefused does not test whether the value is acceptable, so it makes sense only for
 * one that Accepts has turned down.
 */
#include "xml/ValueInWords.h"

#include "xml/XmlString.h"

#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/datatype/DatatypeValidator.hpp>
#include <xercesc/validators/schema/SchemaSymbols.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <string_view>
#include <vector>

namespace vkvr {
namespace {

using xercesc::XSSimpleTypeDefinition;

/// A longer list of allowed values is cut short: the user needs the idea, and the schema has the rest.
constexpr XMLSize_t kMostValuesListed = 8;

struct BuiltInWords {
    std::string_view type;
    std::string_view words;
};

/// XML Schema's own types, as a user would name them.
constexpr std::array kBuiltInWords{
    BuiltInWords{"double", "a number"},
    BuiltInWords{"float", "a number"},
    BuiltInWords{"decimal", "a number"},
    BuiltInWords{"integer", "a whole number"},
    BuiltInWords{"long", "a whole number"},
    BuiltInWords{"int", "a whole number"},
    BuiltInWords{"short", "a whole number"},
    BuiltInWords{"byte", "a whole number"},
    BuiltInWords{"nonNegativeInteger", "a whole number from 0"},
    BuiltInWords{"positiveInteger", "a whole number from 1"},
    BuiltInWords{"unsignedLong", "a whole number from 0"},
    BuiltInWords{"unsignedInt", "a whole number from 0"},
    BuiltInWords{"unsignedShort", "a whole number from 0"},
    BuiltInWords{"unsignedByte", "a whole number from 0"},
    BuiltInWords{"date", "a date like 2025-01-01"},
    BuiltInWords{"dateTime", "a date and time like 2025-01-01T09:30:00"},
    BuiltInWords{"time", "a time like 09:30:00"},
    BuiltInWords{"boolean", "one of 'true', 'false', '1', '0'"},
};

/// Checking these needs the whole document, which the parser has done.
constexpr std::array<std::string_view, 7> kDocumentWideTypes{"ID",       "IDREF",    "IDREFS", "ENTITY",
                                                             "ENTITIES", "NOTATION", "QName"};

bool IsBuiltIn(const XSSimpleTypeDefinition& type)
{
    return xercesc::XMLString::equals(type.getNamespace(), xercesc::SchemaSymbols::fgURI_SCHEMAFORSCHEMA);
}

XSSimpleTypeDefinition* BaseOf(XSSimpleTypeDefinition& type)
{
    // Null ends the climb of the callers. A type that is its own base would keep them looping for
    // ever, and a base that is not simple must not be cast.
    xercesc::XSTypeDefinition* base = type.getBaseType();
    return base == nullptr || base == &type ||
                   base->getTypeCategory() != xercesc::XSTypeDefinition::SIMPLE_TYPE
               ? nullptr
               : static_cast<XSSimpleTypeDefinition*>(base);
}

std::string BuiltInName(XSSimpleTypeDefinition& type)
{
    // A type of the schema that restricts another, which in turn restricts "string", yields
    // "string" here.
    XSSimpleTypeDefinition* step = &type;
    while (!IsBuiltIn(*step) && BaseOf(*step) != nullptr)
        step = BaseOf(*step);
    return FromXmlString(step->getName());
}

/// "RatingCode" becomes "a rating code".
std::string NameInWords(std::string_view name)
{
    std::string words;
    for (const char letter : name) {
        // Each capital after the first letter starts a word, so a run of capitals is pulled apart:
        // "IDCode" becomes "an i d code".
        if (std::isupper(static_cast<unsigned char>(letter)) && !words.empty())
            words += ' ';
        words += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    }
    const bool vowel =
        !words.empty() && std::string_view("aeiou").find(words.front()) != std::string_view::npos;
    return (vowel ? "an " : "a ") + words;
}

std::string TypeInWords(XSSimpleTypeDefinition& type)
{
    XSSimpleTypeDefinition* step = &type;
    // An anonymous type has no name to show, so its base speaks for it: an unnamed restriction of
    // "double" is described as "a number".
    while (step->getAnonymous() && BaseOf(*step) != nullptr)
        step = BaseOf(*step);
    const std::string name = FromXmlString(step->getName());
    if (!IsBuiltIn(*step))
        return NameInWords(name);
    for (const BuiltInWords& known : kBuiltInWords)
        if (known.type == name)
            return std::string(known.words);
    // Reached for built-in types without an entry in the table, for example "a valid 'anyURI'".
    return "a valid '" + name + "'";
}

std::string Enumeration(XSSimpleTypeDefinition& type)
{
    const xercesc::StringList* values = type.getLexicalEnumeration();
    // The empty result tells WhyRefused that the type lists no values, and it then describes the
    // type instead.
    if (values == nullptr || values->size() == 0)
        return {};
    std::string words = "one of ";
    for (XMLSize_t i = 0; i < values->size() && i < kMostValuesListed; ++i)
        words += (i == 0 ? "'" : ", '") + FromXmlString(values->elementAt(i)) + "'";
    // Eight values are listed in full; with nine, the first eight are followed by ", ...".
    return values->size() > kMostValuesListed ? words + ", ..." : words;
}

XMLSize_t MaxLength(XSSimpleTypeDefinition& type)
{
    const std::string text =
        FromXmlString(type.getLexicalFacetValue(XSSimpleTypeDefinition::FACET_MAXLENGTH));
    XMLSize_t length = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), length);
    // Without a readable limit the result is the largest number, which no length can exceed, so
    // WhyRefused needs no separate case for it.
    return text.empty() || fault != std::errc() ? ~XMLSize_t{0} : length;
}

} // namespace

bool Accepts(XSSimpleTypeDefinition& type, const XMLCh* value)
{
    xercesc::DatatypeValidator* validator = type.getDatatypeValidator();
    // The test uses the built-in ancestor, so the schema's own restrictions of "ID" and the like
    // pass unchecked too. A type without a validator also passes, as there is nothing to check it
    // with.
    if (validator == nullptr ||
        std::ranges::find(kDocumentWideTypes, BuiltInName(type)) != kDocumentWideTypes.end())
        return true;
    // The value is copied because collapsing works in place. For a number, " 5 " has to become "5"
    // before the validator sees it.
    XmlString text = value != nullptr ? value : u"";
    if (validator->getWSFacet() == xercesc::DatatypeValidator::COLLAPSE)
        xercesc::XMLString::collapseWS(text.data());
    try {
        // The validator reports a refusal by throwing, so coming back from this call means that
        // the value passed.
        validator->validate(text.c_str());
        return true;
    } catch (...) {
        return false;
    }
}

std::string WhyRefused(XSSimpleTypeDefinition& type, const XMLCh* value)
{
    // Length comes first, so an overlong value is reported as such even if the type also lists its
    // values. With a limit of 100, a value of exactly 100 characters goes on to the reasons below.
    if (xercesc::XMLString::stringLen(value) > MaxLength(type))
        return "which is longer than " + std::to_string(MaxLength(type)) + " characters";
    const std::string allowed = Enumeration(type);
    return "which is not " + (allowed.empty() ? TypeInWords(type) : allowed);
}

} // namespace vkvr

#pragma once

#include <xercesc/framework/psvi/XSSimpleTypeDefinition.hpp>

#include <string>

namespace vkvr {

/// Whether a value of an attribute or of a text passes its schema type, as the parser checks it.
bool Accepts(xercesc::XSSimpleTypeDefinition& type, const XMLCh* value);

/// Why the type refuses a value, in words: "which is not a number", "which is not one of 'yes', 'no'",
/// "which is longer than 100 characters". A named type of the schema is said by its name, a built-in one by
/// what it stands for.
std::string WhyRefused(xercesc::XSSimpleTypeDefinition& type, const XMLCh* value);

} // namespace vkvr

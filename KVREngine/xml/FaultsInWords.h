#pragma once

#include <xercesc/framework/psvi/XSModel.hpp>

#include <string>
#include <vector>

namespace vkvr {

/// Reads a refused document again and says what is wrong with it, one line per fault, each beginning
/// "line N: ". With a schema it names misspelt, repeated and missing keys and values of the wrong kind;
/// without one only broken XML. Never throws: a document it cannot read gives what was found so far.
std::vector<std::string> FaultsInWords(const std::string& path, xercesc::XSModel* schema) noexcept;

} // namespace vkvr

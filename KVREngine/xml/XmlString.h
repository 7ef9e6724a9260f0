#pragma once

#include <xercesc/util/XercesDefs.hpp>

#include <string>
#include <string_view>

/// Between UTF-8 and the UTF-16 of the DOM, whatever the host's locale. What is not valid in the one becomes
/// U+FFFD in the other.
namespace vkvr {

using XmlString = std::basic_string<XMLCh>;
using XmlStringView = std::basic_string_view<XMLCh>;

XmlString ToXmlString(std::string_view text);

/// Null gives the empty text.
std::string FromXmlString(const XMLCh* text);

} // namespace vkvr

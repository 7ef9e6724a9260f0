#pragma once

#include <string_view>

namespace vkvr::fuzz {

/// Whether the deal schema accepts the text without a message, warnings included, as the library's parser
/// must before a run goes on. Xerces is not instrumented, so an input that this refuses leaves no coverage
/// behind, and never joins the corpus; checking costs a tenth of a refused call, which reloads the reference
/// data first.
bool SchemaAccepts(std::string_view text);

} // namespace vkvr::fuzz

#pragma once

#include "xml/ElementIndex.h"

namespace vkvr {

/// Registers the tables in the sections "Correl" and "Mapping" below a root element. A table that the
/// document does not carry keeps its earlier value. False when the validation store then holds an error.
bool LoadStaticDataFromXml(const ElementIndex& root);

} // namespace vkvr

#pragma once

#include "staticdata/ParsedFile.h"
#include "xml/ElementIndex.h"

namespace vkvr {

/// The tables in the sections "Correl" and "Mapping" below a root element, and the warnings about them.
ParsedFile ReadStaticDataFromXml(const ElementIndex& root);

/// Registers what was read. A table that the document does not carry keeps its earlier value. False when the
/// validation store then holds an error.
bool ApplyStaticDataFromXml(const ParsedFile& parsed);

/// Reads the tables and registers them.
bool LoadStaticDataFromXml(const ElementIndex& root);

} // namespace vkvr

#pragma once

#include "xml/Dom.h"

namespace vkvr {

/// Copies the keys of the "Para" element, which may be null, into the run settings. A key that is missing or
/// unusable files a warning and leaves its setting as the last call left it. Throws an InputError for an
/// evaluation date that is no date.
void LoadSimulationParameters(const DOMElement* para);

/// Writes the versions and the time of this run into those of its stamps that the element has.
void StampRunParameters(const DOMElement* para);

} // namespace vkvr

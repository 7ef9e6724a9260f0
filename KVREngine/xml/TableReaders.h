#pragma once

#include "utils/TableTypes.h"
#include "xml/Dom.h"

/// The correlation and mapping tables that a deal or a reference XML file carries, as plain maps. A null
/// table element is a table without rows.
namespace vkvr {

/// Names are trimmed and lower-cased; of two rows with one name the later holds.
struct CorrelationTable {
    /// In row order, duplicates kept: rows of other tables point into this list.
    StrVector names;
    /// The region of a country, the sector of an industry.
    NameStringPairs parents;
    /// By family key, then by name.
    NameMapStrDouble uplifts;
};

CorrelationTable ReadCorrelationTable(const DOMElement* table, const StrVector& parentNames);

/// Keys stay exactly as written; values are trimmed and lower-cased.
NameStringPairs ReadStringMap(const DOMElement* table);

/// Keys stay exactly as written; a value that is no number is 0.
NameDoublePairs ReadNumberMap(const DOMElement* table);

} // namespace vkvr

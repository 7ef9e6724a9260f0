#pragma once

#include "xml/ElementRows.h"

#include <xercesc/dom/DOMLSSerializerFilter.hpp>

#include <functional>

namespace vkvr {

/// Lets the serialiser write every node but the hidden ones of ElementRows, whose rows it writes itself where
/// the serialiser meets them, as the serialiser would have written them as elements.
class PackedRowsWriter final : public xercesc::DOMLSSerializerFilter {
public:
    /// Takes markup to the output as the serialiser's formatter takes it: unescaped, in the document's
    /// encoding.
    using Write = std::function<void(XmlStringView markup)>;

    /// The layout is the serialiser's.
    PackedRowsWriter(RowLayout layout, Write write) : layout_(std::move(layout)), write_(std::move(write)) {}

    /// Throws std::logic_error for rows that were laid out for another place or layout.
    FilterAction acceptNode(const xercesc::DOMNode* node) const override;
    ShowType getWhatToShow() const override { return SHOW_COMMENT; }

private:
    RowLayout layout_;
    Write write_;
};

} // namespace vkvr

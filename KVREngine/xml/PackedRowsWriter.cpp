#include "xml/PackedRowsWriter.h"

#include <stdexcept>

// Why the rows come out as the serialiser would have written them as elements (processNode in
// DOMLSSerializerImpl.cpp of Xerces 3.2):
// - It asks about a comment before it writes anything for it, and for a rejected one writes nothing and
//   keeps its state.
// - Before the hidden node it wrote the first row, a childless element, which leaves nothing pending: no
//   line feed of a text node, no indentation owed, no namespace binding. So every hidden row meets the state
//   that the second row would have met, in which the serialiser writes the line break that LineBreak gives
//   for its level and layout, then the row's markup, in which it escapes nothing. Those are the characters of
//   the hidden node; its level and layout are checked here.
// - After the hidden node it writes the last row itself, which moves its count of lines as the rows would
//   have, so the end tag of the parent goes on a line of its own even where a text node gave the first row
//   its line break.

namespace vkvr {

xercesc::DOMNodeFilter::FilterAction PackedRowsWriter::acceptNode(const xercesc::DOMNode* node) const
{
    const std::optional<PackedRows> rows = FindPackedRows(*node);
    if (!rows)
        return FILTER_ACCEPT;
    if (rows->level != ElementsAbove(*node) || layout_ != RowLayout())
        throw std::logic_error("rows were packed for another place in the document or another layout");
    write_(rows->markup);
    return FILTER_REJECT;
}

} // namespace vkvr

/*
 * Appends elements to flat arrays and keeps, for each started row, where it begins and ends.
 */
#include "math/SparseMatrix.h"

#include <algorithm>

namespace vkvr {

SparseMatrix::SparseMatrix(std::size_t rows, std::size_t columns)
    : rows_(rows), columns_(columns), rowStarts_(rows + 1)
{
    reserve(0);
}

void SparseMatrix::pushBack(std::size_t row, std::size_t column, double value)
{
    const std::uint32_t stored = rowStarts_[startedRows_];
    if (stored >= capacity())
        reserve(2 * capacity());

    // Starts the skipped rows as well, as empty ones: a first element in row 2 makes the starts 0,
    // 0, 0, 1.
    while (startedRows_ <= row)
        rowStarts_[++startedRows_] = stored;
    ++rowStarts_[startedRows_];
    columnIndices_[stored] = static_cast<std::uint32_t>(column);
    values_[stored] = value;
}

void SparseMatrix::reserve(std::size_t elements)
{
    const std::size_t room = std::clamp(elements, std::min(rows_, columns_), rows_ * columns_);
    columnIndices_.resize(room, true);
    values_.resize(room, true);
    // Starts ascend, so the walk back can stop at the first that fits.
    for (std::size_t row = startedRows_; rowStarts_[row] > room; --row)
        rowStarts_[row] = static_cast<std::uint32_t>(room);
}

} // namespace vkvr

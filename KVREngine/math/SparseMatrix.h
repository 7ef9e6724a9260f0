#pragma once

#include "math/GrowableArray.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace vkvr {

/// A matrix in compressed row storage, built once in row order. It holds the factor loadings: one
/// row per issuer, one column per correlation factor.
class SparseMatrix {
public:
    /// The stored elements of a row, columns ascending. Valid until the matrix is changed.
    struct Row {
        std::span<const std::uint32_t> columns;
        std::span<const double> values;
    };

    SparseMatrix(std::size_t rows, std::size_t columns);
    SparseMatrix(SparseMatrix&&) = default;
    SparseMatrix& operator=(SparseMatrix&&) = default;

    /// Elements must come with rows ascending and, within a row, columns strictly ascending.
    void pushBack(std::size_t row, std::size_t column, double value);

    /// Makes room for that many elements, but at least for the diagonal and at most for every cell.
    /// Elements beyond the new capacity are dropped.
    void reserve(std::size_t elements);

    std::size_t rows() const { return rows_; }
    std::size_t columns() const { return columns_; }
    std::size_t capacity() const { return values_.size(); }

    Row row(std::size_t index) const
    {
        if (index >= startedRows_)
            return {};
        const std::size_t start = rowStarts_[index];
        const std::size_t length = rowStarts_[index + 1] - start;
        return {{columnIndices_.data() + start, length}, {values_.data() + start, length}};
    }

private:
    std::size_t rows_;
    std::size_t columns_;
    std::size_t startedRows_ = 0; ///< The rows from here on are empty and have no start yet.
    GrowableArray<std::uint32_t> rowStarts_;
    GrowableArray<std::uint32_t> columnIndices_;
    GrowableArray<double> values_;
};

} // namespace vkvr

/*
 * Tests that a growable array keeps its values and zero-fills what it adds, and that a sparse
 * matrix filled row by row keeps its cells as its storage grows.
 */
#include "math/SparseMatrix.h"

#include <gmock/gmock.h>

namespace vkvr {
namespace {

using testing::ElementsAre;
using Cells = std::vector<std::pair<std::uint32_t, double>>;

Cells CellsOf(const SparseMatrix& matrix, std::size_t index)
{
    const SparseMatrix::Row row = matrix.row(index);
    Cells cells;
    for (std::size_t i = 0; i < row.values.size(); ++i)
        cells.emplace_back(row.columns[i], row.values[i]);
    return cells;
}

TEST(GrowableArray, KeepsItsContentsAndGrowsWithZeros)
{
    GrowableArray<double> array(2);
    array[0] = 1.0;
    array[1] = 2.0;
    array.resize(2, false);
    array.resize(4, true);
    EXPECT_THAT(std::vector(array.begin(), array.end()), ElementsAre(1.0, 2.0, 0.0, 0.0));
}

TEST(SparseMatrix, RowsSurviveGrowthAndSkippedRowsAreEmpty)
{
    SparseMatrix matrix(5, 2);
    matrix.pushBack(1, 0, 0.1);
    matrix.pushBack(1, 1, 0.2);
    matrix.pushBack(3, 1, 0.3);

    const Cells expected[] = {{}, {{0, 0.1}, {1, 0.2}}, {}, {{1, 0.3}}, {}};
    for (std::size_t row = 0; row < matrix.rows(); ++row)
        EXPECT_EQ(CellsOf(matrix, row), expected[row]) << "row " << row;

    // Three cells are stored. Room for two keeps those of row 1 and cuts off the one of row 3.
    matrix.reserve(2);
    EXPECT_EQ(CellsOf(matrix, 1), expected[1]);
    EXPECT_EQ(CellsOf(matrix, 3), Cells{});
}

TEST(SparseMatrix, CapacityIsBoundByTheCellsEvenBeyond32Bits)
{
    SparseMatrix small(3, 5);
    small.reserve(100);
    EXPECT_EQ(small.capacity(), 15U);

    // There are 2^32 cells here, a product that wraps to 0 in 32 bits and would bound the capacity
    // at nothing.
    SparseMatrix large(65'536, 65'536);
    large.reserve(100'000);
    EXPECT_EQ(large.capacity(), 100'000U);
}

} // namespace
} // namespace vkvr

/*
 * Splits a table into rows of cells, makes one to three random changes and joins it again. The
 * first row always survives with at least one cell, because the changes address the other rows
 * from index 1 and touch only the type tag in the first; the helpers rely on that and on a second
 * row being there. All choices draw from the caller's generator, so the same text and generator
 * state give the same result.
 */
#include "CsvMutator.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace vkvr::fuzz {

namespace {

using Random = std::minstd_rand;
using Row = std::vector<std::string>;

constexpr std::string_view kValues[] = {
    "0",       "-0",  "1",   "-1",  "0.5",  "1.5", "-0.5", "1e-308", "1e308", "1e999",     "-1e308",
    "5e-324",  "2e9", "NaN", "INF", "-INF", "",    " ",    "1,5",    "1e",    "0x10",      "%s%n",
    "\"a,b\"", "aaa", "d",   "nr",  "-",    ".",   "9999", "65536",  "361",   "2147483648"};
constexpr std::string_view kTypes[] = {
    "@DBL_VEC_DOUBLE_PAIRS",  "@DOUBLE_2D_ARRAY",     "@DOUBLE_VECTOR",       "@INT_VEC_DOUBLE_PAIRS",
    "@NAME_DOUBLE_PAIRS",     "@NAME_MAP_INT_DOUBLE", "@NAME_MAP_STR_DOUBLE", "@NAME_STRING_PAIRS",
    "@NAME_VEC_DOUBLE_PAIRS", "@STR_VECTOR",          "@NO_SUCH_TYPE"};

// Gives 0 for a count of 0 to avoid a division by zero, so a caller that uses the result as an
// index must know that there is an element.
std::size_t Below(std::size_t count, Random& random)
{
    return count == 0 ? 0 : random() % count;
}

// Every row gets at least one cell: a blank line becomes one empty cell, and "a,,b" becomes three.
// Quotes have no meaning here, so a quoted comma separates cells too.
std::vector<Row> Split(const std::string& text)
{
    std::vector<Row> rows;
    for (std::size_t from = 0; from < text.size();) {
        const auto to = std::min(text.find('\n', from), text.size());
        Row& row = rows.emplace_back();
        for (std::size_t cell = from;;) {
            const auto end = std::min(text.find(',', cell), to);
            row.push_back(text.substr(cell, end - cell));
            if (end == to)
                break;
            cell = end + 1;
        }
        from = to + 1;
    }
    return rows;
}

std::string Join(const std::vector<Row>& rows)
{
    std::string text;
    for (const Row& row : rows) {
        for (std::size_t at = 0; at < row.size(); ++at)
            text += (at == 0 ? "" : ",") + row[at];
        text += '\n';
    }
    return text;
}

/// A value from the list, or one from another cell of the table.
std::string PickValue(const std::vector<Row>& rows, Random& random)
{
    // A row may have been emptied by an earlier change; the value then comes from the list.
    if (const Row& row = rows[Below(rows.size(), random)]; !row.empty() && random() % 4 == 0)
        return row[Below(row.size(), random)];
    return std::string(kValues[Below(std::size(kValues), random)]);
}

void ChangeRows(std::vector<Row>& rows, Random& random)
{
    // A share of 0 chooses no row in the loop, and the fallback below then takes exactly one; a
    // share of 1 takes them all.
    constexpr double kShares[] = {0, 0, 0.1, 0.5, 1, 1};
    const double share = kShares[Below(std::size(kShares), random)];
    std::vector<Row*> chosen;
    // The pointers stay valid because this function changes the rows themselves but never adds or
    // removes one.
    for (std::size_t at = 1; at < rows.size(); ++at)
        if (std::uniform_real_distribution<double>(0, 1)(random) < share)
            chosen.push_back(&rows[at]);
    if (chosen.empty())
        chosen.push_back(&rows[1 + Below(rows.size() - 1, random)]);
    // May be one past the last cell, so that an insertion can also append. Shorter rows clamp it
    // to their own end.
    const std::size_t column = Below(chosen.front()->size() + 1, random);
    const std::string value = PickValue(rows, random);
    const auto change = random() % 12;
    for (Row* row : chosen) {
        const std::size_t at = std::min(column, row->size());
        if (change < 5 && at < row->size())
            (*row)[at] = value;
        else if (change < 9)
            std::fill(row->begin() + std::ptrdiff_t(at), row->end(), value);
        else if (change == 9)
            row->resize(at);
        else if (change == 10)
            row->insert(row->begin() + std::ptrdiff_t(at), value);
        else
            row->clear();
    }
}

void ChangeTable(std::vector<Row>& rows, Random& random)
{
    switch (random() % 4) {
    // Keeps one to four rows and never more than there are, so resize only cuts. If just the first
    // row is left, the loop in MutateCsv stops.
    case 0: rows.resize(1 + Below(std::min<std::size_t>(rows.size(), 4), random)); break;
    case 1: rows.push_back(rows[1 + Below(rows.size() - 1, random)]); break;
    case 2: std::shuffle(rows.begin() + 1, rows.end(), random); break;
    default: rows.front().front() = std::string(kTypes[Below(std::size(kTypes), random)]);
    }
}

} // namespace

void MutateCsv(std::string& text, Random& random)
{
    std::vector<Row> rows = Split(text);
    if (rows.size() < 2)
        return;
    for (std::size_t times = 1 + Below(3, random); times > 0 && rows.size() > 1; --times) {
        if (random() % 6 == 0)
            ChangeTable(rows, random);
        else
            ChangeRows(rows, random);
    }
    text = Join(rows);
}

} // namespace vkvr::fuzz

/*
 * Prints the benchmark's report to standard output, one row of fixed-width cells at a time.
 * PrintLine reduces the samples to their median, judges that against the target and passes the
 * texts to PrintCells, which the heading uses too.
 */
#include "Table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <sstream>

namespace bench {
namespace {

constexpr std::array kWidths{48, 50, 6, 6, 40};

void PrintCells(const std::array<std::string, kWidths.size()>& cells, char padding = ' ')
{
    // The width lasts for one output only, so each cell sets it again. A text longer than its
    // column is not cut; it pushes the rest of the row to the right.
    for (std::size_t column = 0; column < cells.size(); ++column)
        std::cout << "| " << std::left << std::setfill(padding) << std::setw(kWidths[column]) << cells[column]
                  << ' ';
    std::cout << "|\n" << std::flush;
}

std::string Wording(const Target& target)
{
    std::ostringstream text;
    text << (target.bound == Target::Bound::AtMost ? "at most " : "at least ") << target.limit << ' '
         << target.unit;
    return text.str();
}

const char* Verdict(const Target& target, double value)
{
    // A target that is reached counts as met even where it does not apply; only a miss is then
    // excused.
    if (target.bound == Target::Bound::AtMost ? value <= target.limit : value >= target.limit)
        return "met";
    return target.applies ? "MISSED" : "n/a";
}

} // namespace

double Median(Samples samples)
{
    std::ranges::sort(samples);
    // Needs at least one sample. Five samples use index 2 twice; four use the mean of indices 1
    // and 2.
    return (samples[(samples.size() - 1) / 2] + samples[samples.size() / 2]) / 2;
}

std::string Rounded(double value)
{
    const double size = std::abs(value);
    std::ostringstream text;
    // 3.14159 becomes 3.14, 42.42 becomes 42.4 and 250.7 becomes 251.
    text << std::fixed << std::setprecision(size < 10 ? 2 : size < 100 ? 1 : 0) << value;
    return text.str();
}

Target AtMost(double limit, std::string unit)
{
    return {Target::Bound::AtMost, limit, std::move(unit)};
}

Target AtLeast(double limit, std::string unit)
{
    return {Target::Bound::AtLeast, limit, std::move(unit)};
}

void PrintHeading()
{
    PrintCells({"work", "must reach", "median", "result", "behind it"});
    PrintCells({}, '-');
}

void PrintLine(const std::string& work, const Target& target, const Samples& samples,
               const std::string& detail)
{
    const double median = Median(samples);
    PrintCells({work, Wording(target), Rounded(median), Verdict(target, median), detail});
}

} // namespace bench

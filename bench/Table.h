#pragma once

#include <string>
#include <vector>

/// The report, as a Markdown table that grows line by line.
namespace bench {

/// One figure for each repetition.
using Samples = std::vector<double>;

double Median(Samples samples);

/// With the decimals that suit its size.
std::string Rounded(double value);

struct Target {
    enum class Bound { AtMost, AtLeast };

    Bound bound;
    double limit;
    std::string unit;
    /// False when the machine is unable to show whether the target is met.
    bool applies = true;
};

Target AtMost(double limit, std::string unit);
Target AtLeast(double limit, std::string unit);

void PrintHeading();

/// Judges the median of the samples. `detail` gives the absolute figures behind it.
void PrintLine(const std::string& work, const Target& target, const Samples& samples,
               const std::string& detail);

} // namespace bench

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vkvr::fuzz {

enum class Export { Simulation, Statistics, PfSimulation, PfStatistics, Interpolation };

/// One call of an export on work/deal.xml, writing work/out.xml.
struct Call {
    Export what = Export::Statistics;
    bool runFirst = false;
    std::vector<double> warfs;
    std::vector<double> warrs;
};

struct Outcome {
    bool succeeded = false;
    /// The deal got past the parser and the schema.
    bool parsed = false;
    std::string output;
};

/// Makes the call as a host would, after an earlier output and summary were left in place, and stops the
/// process (for libFuzzer to report) on a broken rule: a failure without an error in the log, a success
/// without an output, a failed call that changed an earlier output, an output or summary with a "nan" or
/// "inf" that the deal did not hold already, or a summary that lost its earlier lines. A simulation is
/// cancelled after a few dozen trials, whatever the deal asks for.
Outcome Run(const Call& call, std::string_view deal);

/// Counts the inputs of a harness, those that got past the parser and those that succeeded, into the folder
/// VKVR_FUZZ_TALLY (if set) as "<harness>-<process id>": "INPUTS PARSED SUCCEEDED".
void Tally(std::string_view harness, const Outcome& outcome);

} // namespace vkvr::fuzz

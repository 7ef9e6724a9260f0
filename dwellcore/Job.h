#pragma once

#include "Valuation.h"

#include <filesystem>
#include <vector>

namespace dwellcore {

struct Scenario {
    /// The market-value decline, a fraction.
    double decline = 0.0;
    std::filesystem::path resultFile;
};

/// What a model configuration asks for.
struct Job {
    std::filesystem::path inputFile;
    /// The codes of the input file's columns.
    std::vector<std::string> inputFields;
    /// The codes of a result file's columns after the row number.
    std::vector<std::string> calculatedFields;
    /// Only those that are switched on.
    std::vector<Scenario> scenarios;
    PrimeMarket primeMarket;
};

Job ReadJob(const std::string& configurationPath);

} // namespace dwellcore

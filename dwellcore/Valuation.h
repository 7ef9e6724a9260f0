#pragma once

#include <string>

namespace dwellcore {

struct Home {
    /// Repeated at the start of each of its result lines.
    std::string rowNumber;
    double value = 0.0;
    std::string region;
    std::string postcode;
};

/// The dearest market of a country, where prices fall furthest. An empty text matches no home.
struct PrimeMarket {
    std::string region;
    std::string postcodePrefix;
    /// A fraction of the value, on top of the scenario's decline.
    double extraDecline = 0.0;

    bool holds(const Home& home) const;
};

struct Valuation {
    /// A fraction of the value.
    double decline = 0.0;
    /// Before prior charges, which the caller deducts.
    double netProceeds = 0.0;

    /// The calculated field with that code. Throws for an unknown one.
    double field(const std::string& code) const;
};

Valuation Value(const Home& home, double scenarioDecline, const PrimeMarket& primeMarket);

} // namespace dwellcore

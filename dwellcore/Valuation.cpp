/*
 * Computes what a home yields after a fall in its market value, and gives the result's figures by
 * their field codes.
 */
#include "Valuation.h"

#include <algorithm>
#include <stdexcept>

namespace dwellcore {

bool PrimeMarket::holds(const Home& home) const
{
    // Either match is enough. Every postcode starts with an empty prefix, hence the checks for
    // empty texts.
    return (!region.empty() && home.region == region) ||
           (!postcodePrefix.empty() && home.postcode.starts_with(postcodePrefix));
}

double Valuation::field(const std::string& code) const
{
    if (code == "cNetProceeds_BP")
        return netProceeds;
    if (code == "cMarketValueDecline")
        return decline;
    throw std::runtime_error("unknown calculated field '" + code + "'");
}

Valuation Value(const Home& home, double scenarioDecline, const PrimeMarket& primeMarket)
{
    const double extraDecline = primeMarket.holds(home) ? primeMarket.extraDecline : 0.0;
    // Declines of 0.9 and 0.2 are capped at 1.0, so the proceeds are 0 and not negative.
    const double decline = std::min(scenarioDecline + extraDecline, 1.0);
    return {.decline = decline, .netProceeds = home.value * (1.0 - decline)};
}

} // namespace dwellcore

#pragma once

#include <string>

namespace bench {

enum class Pool {
    /// A CLO's rated bullet loans, spread over countries and industries; about 20 % default in a trial.
    Corporate,
    /// A bank's tape: linear and annuity loans with terms, rates and one-year PDs of their own, each secured
    /// on commercial property.
    Sme,
    /// A tape under stress: about 30 % of the notional defaults within its term. Every repayment plan and
    /// frequency, collateral of every kind that needs no valuation engine, PD multipliers and arrears.
    StressedSme
};

/// Every loan has its own issuer. The loans depend only on the pool and their number.
struct Deal {
    Pool pool;
    int loans;
    int trials = 1;
    int threads = 1;
};

/// Writes the deal into the working directory unless it is there. Returns its name, without ".xml".
std::string Provide(const Deal& deal);

} // namespace bench

#pragma once

#include <string>
#include <string_view>

/// Deals whose results can be worked out by hand: evaluated on 1 January 2025, free of concentration
/// stresses, and made of bullets that mature 60 months later.
namespace vkvr::test {

inline constexpr int kSmallDealMonths = 60;
inline constexpr int kSmallDealTrials = 100'000;

/// The id serves the asset and its issuer.
std::string Bullet(std::string_view type, std::string_view id, int par, std::string_view issuerKeys,
                   std::string_view keys);

/// Senior unsecured, to a retailer in the United States.
std::string CorporateLoan(std::string_view id, int par, std::string_view rating, std::string_view keys = {});

/// Unsecured and not delinquent, to a retailer in Germany.
std::string SmeLoan(std::string_view id, int par, std::string_view oneYearPD);

/// Equal corporate loans. Their issuers share all their factors, which therefore act as one.
std::string HomogeneousPool(int loans, std::string_view rating);

/// On one thread, without the default timing. `sections` are further children of the root.
std::string SmallDeal(std::string_view assets, std::string_view sections = {});

} // namespace vkvr::test

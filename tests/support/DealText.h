#pragma once

#include <string>
#include <string_view>

/// Small deals, written in a line. Keys are given as "ParVal=50, VRat=cc" and replace those of a valid asset;
/// "ParVal=" leaves the key out. `inner` is markup that goes into the asset as it stands.
///
/// Every asset has a notional of 100, matures after 60 months, is French, and has an issuer of its own whose
/// "IID" and "IName" are the asset's id.
namespace vkvr::test {

/// Senior secured, rated "b", in retail.
std::string Bond(std::string_view id, std::string_view keys = {}, std::string_view inner = {});

/// A senior RMBS tranche of 2007, rated "a".
std::string AbsTranche(std::string_view id, std::string_view keys = {}, std::string_view inner = {});

/// Unrated, unsecured and not delinquent, in retail, with a one-year PD of 1 %.
std::string SmeLoan(std::string_view id, std::string_view keys = {}, std::string_view inner = {});

/// Senior secured and rated "bbb", under a sovereign rated "a".
std::string Project(std::string_view id, std::string_view keys = {}, std::string_view inner = {});

/// An "SMECltItem": commercial property worth 100, valued in 2020.
std::string Collateral(std::string_view id, std::string_view keys = {});

/// An "InnerCDO" from 10 to 30 that matures after 120 months.
std::string InnerTranche(int id, std::string_view keys = {});

/// "ParaICS" with the same parameters for all families. Without keys no issuer is large enough.
std::string Stresses(std::string_view keys = {});

std::string DealOf(std::string_view assets, std::string_view rest = Stresses());

} // namespace vkvr::test

#pragma once

#include <array>
#include <string_view>

namespace vkvr {

/// A country whose homes the recovery engine can value.
struct EngineCountry {
    /// As in a deal, lower-cased.
    std::string_view name;
    /// As in the engine's files.
    std::string_view code;
    const char* timingFormat;
};

inline constexpr std::string_view kUnitedKingdomCode = "UKB";
inline constexpr std::string_view kGermanyCode = "GEE";
inline constexpr std::string_view kNoCountryCode = "na";

/// In the order in which the engine is run.
inline constexpr std::array<EngineCountry, 10> kEngineCountries{{
    {"united kingdom", kUnitedKingdomCode, "%M %I TIMECHECK RMBS Run UK : %f\n"},
    {"portugal", "PTE", "%M %I TIMECHECK RMBS Run POR : %f\n"},
    {"netherlands", "NLE", "%M %I TIMECHECK RMBS Run NED : %f\n"},
    {"italy", "ITE", "%M %I TIMECHECK RMBS Run ITA : %f\n"},
    {"spain", "ESE", "%M %I TIMECHECK RMBS Run ESP : %f\n"},
    {"ireland", "IEE", "%M %I TIMECHECK RMBS Run IRL : %f\n"},
    {"germany", kGermanyCode, "%M %I TIMECHECK RMBS Run GER : %f\n"},
    {"belgium", "BEE", "%M %I TIMECHECK RMBS Run BEL : %f\n"},
    {"france", "FRE", "%M %I TIMECHECK RMBS Run FRA : %f\n"},
    {"greece", "GRE", "%M %I TIMECHECK RMBS Run GRE : %f\n"},
}};

/// Whatever the name's case and the blanks around it; kNoCountryCode for any other country.
std::string_view CountryCodeForEngine(std::string_view name);

} // namespace vkvr

#include "staticanalysis/resi/EngineCountries.h"

#include "utils/Text.h"

#include <algorithm>

namespace vkvr {

std::string_view CountryCodeForEngine(std::string_view name)
{
    const auto country = std::ranges::find(kEngineCountries, Normalize(name), &EngineCountry::name);
    return country != kEngineCountries.end() ? country->code : kNoCountryCode;
}

} // namespace vkvr

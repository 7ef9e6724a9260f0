/*
 * Gives the concrete factors their shared steps: translate a key, look up its uplift, and then
 * take on kind, name and loading or record a message. Failures are not thrown but gathered in the
 * messages, so a constructor always completes.
 */
#include "SimCorrelation/factors/Factor.h"

#include "utils/Numbers.h"
#include "utils/Text.h"

#include <cmath>

namespace vkvr {

Factor::Factor(FactorKind kind, std::string_view name, double uplift) : kind_(kind)
{
    setName(name);
    setLoading(uplift);
}

void Factor::lookUp(FactorKind kind, const NameMapStrDouble& uplifts, AssetKind assetKind,
                    std::string_view key, std::string_view complaint)
{
    const LookupResult<double> uplift = findUplift(uplifts, assetKind, key);
    // Leaving before the setters keeps a factor under construction at its defaults, with a loading
    // of 0.
    if (!uplift.found()) {
        complain(complaint, key);
        return;
    }
    setType(kind);
    setName(key);
    setLoading(uplift.value);
}

const std::string* Factor::translate(const NameStringPairs& mapping, std::string_view key,
                                     std::string_view complaint, std::string_view ending)
{
    // The result points into the mapping table, so it is good only while that entry stays.
    const std::string* translation = FindEntry(mapping, key);
    if (translation == nullptr)
        complain(complaint, key, ending);
    return translation;
}

LookupResult<double> Factor::findUplift(const NameMapStrDouble& uplifts, AssetKind assetKind,
                                        std::string_view key)
{
    return FindNestedEntry(AssetTypeInterfaceKey(AssetTypeToInterface(assetKind)), key, uplifts);
}

void Factor::complain(std::string_view complaint, std::string_view key, std::string_view ending)
{
    messages_.push_back(Concat({complaint, key, ending}));
}

void Factor::setName(std::string_view name)
{
    name_ = ToLower(name);
}

void Factor::setDisplayName(std::string_view name)
{
    displayName_ = ToLower(name);
}

void Factor::setLoading(double uplift)
{
    // An uplift is a share of variance and the loading is its root: 0.09 gives 0.3, whose square
    // the mixer counts again as 0.09. A negative uplift gives 0.
    loading_ = std::sqrt(PositivePart(uplift));
}

} // namespace vkvr

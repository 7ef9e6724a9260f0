#pragma once

#include "utils/Handle.h"
#include "utils/Validated.h"

#include <string>
#include <vector>

namespace vkvr {

/// The numbers order the factors, and so decide which random number each one receives.
enum class FactorKind {
    /// A factor whose look-up failed.
    None = 0,
    Country = 3,
    Region = 4,
    IndustrySector = 5,
    GlobalBase = 6,
    AbsSector = 7,
    AbsSubsector = 8,
    LocalAbsSector = 9,
    LocalAbsSubsector = 10,
    LocalAbsSubsectorVintage = 11,
    EmergingMarket = 12,
    ObligorConcentration = 13,
    Industry = 14,
    LocalIndustry = 15,
    CountryRegion = 16,
};

/// A systematic risk, such as one country or one industry, as one issuer is exposed to it. Two issuers that
/// share a factor gain the product of their loadings in correlation.
class IFactor {
public:
    virtual ~IFactor() = default;

    virtual FactorKind getKind() const = 0;

    /// Which country, industry and so on, in lower case.
    virtual const std::string& getName() const = 0;

    /// The name in reports. It differs for a sovereign, which correlates as a bank.
    virtual const std::string& getDisplayName() const = 0;

    /// The square root of the correlation uplift.
    virtual double getLoading() const = 0;

    /// Why the look-up failed, if it did.
    virtual const Messages& getMessages() const = 0;
    bool hasNoMessages() const { return getMessages().empty(); }

    virtual Handle<IFactor> clone() const = 0;

    /// The kind as text, such as "03_country_uplift".
    std::string getType() const;
    std::string describe() const;

    /// Kind and name identify a factor; the loading belongs to the issuer.
    bool operator==(const IFactor& other) const;
    bool operator<(const IFactor& other) const;
};

struct FactorPtrLess {
    bool operator()(const Handle<IFactor>& left, const Handle<IFactor>& right) const
    {
        return *left < *right;
    }
};

/// The factors of one issuer, at most one of each kind, in factor order.
using Factors = std::vector<Handle<IFactor>>;

} // namespace vkvr

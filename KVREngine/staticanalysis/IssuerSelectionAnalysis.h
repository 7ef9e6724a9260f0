#pragma once

#include "datamodel/Issuer.h"

#include <map>

namespace vkvr {

/// Issuers by amount, the largest first; equal amounts stay in the order of their insertion.
using IssuerLossMap = std::multimap<double, Handle<Issuer>, std::greater<>>;

/// Picks the n largest issuers. Among equal ones on both sides of the cut it prefers those that add to the
/// largest concentration (the "Selection STR") in one industry, subsector or region.
class IssuerSelectionAnalysis {
public:
    /// `groupedBy` is the factor whose name says what a concentration is in.
    IssuerSelectionAnalysis(IssuerLossMap losses, FactorKind groupedBy)
        : losses_(std::move(losses)), groupedBy_(groupedBy)
    {}

    /// Only issuers with a positive amount are returned. To be called once.
    Issuers FindIcsIssuers(std::size_t count);

    /// Keeps the first `count` entries, but moves a run of equal amounts that straddles the cut into `tied`.
    static void TruncateAtBoundary(std::size_t count, IssuerLossMap& losses, IssuerLossMap& tied);

private:
    void SelectFromTiedGroup(std::size_t freePlaces, IssuerLossMap& tied);
    NameDoublePairs SumSelectionStr(const IssuerLossMap& group) const;
    std::size_t MoveFromTiedGroup(const std::string& name, std::size_t atMost, IssuerLossMap& tied);

    IssuerLossMap losses_;
    FactorKind groupedBy_;
};

} // namespace vkvr

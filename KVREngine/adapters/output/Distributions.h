#pragma once

#include "datamodel/Portfolio.h"
#include "xml/Dom.h"

/// The tables under a subset's element in "OutPortfolioStats". A table has a row for each label that has its
/// values; an entry that does not exist has no rows.
namespace vkvr {

struct ProfileTables {
    ValueTables values;
    LabelTables labels;
};

/// An element of "SISPair" rows, and the entries that fill them.
struct Distribution {
    std::string_view name;
    std::string_view label;
    std::string_view value;
    std::string_view secondLabel{};
};

/// An element of "IDDItem" rows, and the entries that fill them.
struct TwoKeyDistribution {
    std::string_view name;
    std::string_view label;
    std::string_view firstValue;
    std::string_view secondValue;
};

void WriteDistribution(DOMElement& subset, const Distribution& distribution, const ProfileTables& tables);
void WriteTwoKeyDistribution(DOMElement& subset, const TwoKeyDistribution& distribution,
                             const ProfileTables& tables);

/// Numbered from 1. Any basis but "floating" counts as fixed.
void WriteInterestRateBuckets(DOMElement& subset, const std::vector<RateShare>& buckets,
                              std::string_view rateBasis);

} // namespace vkvr

/*
 * Selects the largest issuers and settles ties at the cut by concentration. FindIcsIssuers first
 * lets TruncateAtBoundary shorten losses_ and set aside a run of equal amounts that crosses the
 * cut. SelectFromTiedGroup then moves entries from that run back into losses_ until the places are
 * filled. Since losses_ itself is cut down on the way, a second call would start from the
 * remainder.
 */
#include "staticanalysis/IssuerSelectionAnalysis.h"

#include "platform/Log.h"
#include "validation/ValidationManager.h"

#include <limits>

namespace vkvr {
namespace {

/// The first of the keys with the largest positive value; empty when there is none.
std::string maxValueKey(const NameDoublePairs& values)
{
    std::string best;
    // For a double, min() is the smallest positive normal number, not the most negative one, so
    // sums of zero or less never win.
    double largest = std::numeric_limits<double>::min();
    for (const auto& [key, value] : values) {
        if (value > largest) {
            largest = value;
            best = key;
        }
    }
    return best;
}

} // namespace

Issuers IssuerSelectionAnalysis::FindIcsIssuers(std::size_t count)
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) Looking for %d ICS issuers\n", static_cast<int>(count));
    IssuerLossMap tied;
    TruncateAtBoundary(count, losses_, tied);
    if (!tied.empty()) {
        VKVR_LOG(LM_DEBUG, "%M %I(%t) OCU algorithm: equal losses across truncation boundary.\n");
        // A tied run is removed from losses_ as a whole, including its part before the cut, so
        // losses_ is shorter than count here and the unsigned subtraction cannot wrap.
        SelectFromTiedGroup(count - losses_.size(), tied);
    }

    Issuers selected;
    for (const auto& [amount, issuer] : losses_)
        if (amount > 0.0)
            selected.push_back(issuer);
    return selected;
}

// With amounts 9, 5, 5, 5, 2 and a count of 3, the cut falls between two fives: `losses` keeps the
// 9, `tied` receives all three fives, and the 2 is dropped.
void IssuerSelectionAnalysis::TruncateAtBoundary(std::size_t count, IssuerLossMap& losses,
                                                 IssuerLossMap& tied)
{
    if (losses.size() <= count)
        return;
    auto cut = std::next(losses.begin(), static_cast<std::ptrdiff_t>(count));
    if (count > 0 && std::prev(cut)->first == cut->first) {
        const auto [first, last] = losses.equal_range(cut->first);
        tied = IssuerLossMap(first, last);
        cut = first;
    }
    losses.erase(cut, losses.end());
}

// The sums are taken anew in each round because every move changes them. If factor A has 9
// selected and 5 tied, and B has two tied fives, A leads with 14 to 10 and its entry moves first.
// A then has nothing left in the tied group and drops out, as only names found there are compared.
void IssuerSelectionAnalysis::SelectFromTiedGroup(std::size_t freePlaces, IssuerLossMap& tied)
{
    while (freePlaces > 0) {
        NameDoublePairs selected = SumSelectionStr(losses_);
        NameDoublePairs combined = SumSelectionStr(tied);
        for (auto& [name, amount] : combined)
            amount += selected[name];

        const std::string largest = maxValueKey(combined);
        VKVR_LOG(LM_DEBUG, "%M %I(%t) max Selection Str contributor [%s] amount [%.f]\n", largest.c_str(),
                 combined[largest]);
        const std::size_t moved = MoveFromTiedGroup(largest, freePlaces, tied);
        if (moved == 0) {
            FileGeneralWarning("Failed to add any 'available' assets to the 'selected' map");
            // A round that moves nothing leaves the sums unchanged, so the loop would never end.
            return;
        }
        freePlaces -= moved;
    }
}

NameDoublePairs IssuerSelectionAnalysis::SumSelectionStr(const IssuerLossMap& group) const
{
    NameDoublePairs sums;
    for (const auto& [amount, issuer] : group)
        sums[issuer->getFactorName(groupedBy_)] += amount;
    return sums;
}

std::size_t IssuerSelectionAnalysis::MoveFromTiedGroup(const std::string& name, std::size_t atMost,
                                                       IssuerLossMap& tied)
{
    VKVR_LOG(LM_DEBUG,
             "%M %I(%t) adding (max) %d elems with Selection STR %s from dupRangeMap to IssuerMap\n",
             static_cast<int>(atMost), name.c_str());
    std::size_t moved = 0;
    for (auto next = tied.begin(); next != tied.end() && moved < atMost;) {
        // The iterator steps on before extract takes the entry's node out of the map, since an
        // iterator to an extracted node can no longer be used to advance.
        const auto entry = next++;
        if (entry->second->getFactorName(groupedBy_) == name) {
            losses_.insert(tied.extract(entry));
            ++moved;
        }
    }
    VKVR_LOG(LM_DEBUG, "%M %I(%t) added %d elems to issuerLossmap\n", static_cast<int>(moved));
    VKVR_LOG(LM_DEBUG, "%M %I(%t) removed %d elems to dupRangeMap\n", static_cast<int>(moved));
    return moved;
}

} // namespace vkvr

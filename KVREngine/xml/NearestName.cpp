/*
 * Counts the typing slips between a name and each candidate and picks the closest one within a
 * limit that grows with the name's length. The count comes from a table filled row by row, in
 * which a cell depends only on cells above it or to its left.
 */
#include "xml/NearestName.h"

#include <algorithm>
#include <cctype>
#include <numeric>

namespace vkvr {
namespace {

/// Beyond this no key is near, and the distance table stays small whatever a document holds.
constexpr std::size_t kLongestCompared = 64;

char Folded(char letter)
{
    // The inner cast is needed because tolower is undefined for a negative char, such as a byte of
    // a non-ASCII letter.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
}

/// Optimal string alignment: Levenshtein with the swap of two neighbours as one step.
std::size_t SlipDistance(std::string_view from, std::string_view to)
{
    const std::size_t width = to.size() + 1;
    std::vector<std::size_t> table((from.size() + 1) * width);
    const auto cell = [&](std::size_t i, std::size_t j) -> std::size_t& { return table[i * width + j]; };
    std::iota(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(width), std::size_t{0});
    for (std::size_t i = 1; i <= from.size(); ++i) {
        cell(i, 0) = i;
        for (std::size_t j = 1; j <= to.size(); ++j) {
            const bool same = Folded(from[i - 1]) == Folded(to[j - 1]);
            cell(i, j) =
                std::min({cell(i - 1, j) + 1, cell(i, j - 1) + 1, cell(i - 1, j - 1) + (same ? 0 : 1)});
            // For "raet" against "rate" the last cell takes the value two rows and columns back
            // plus 1, so the swap costs 1 instead of two changes.
            if (i > 1 && j > 1 && Folded(from[i - 1]) == Folded(to[j - 2]) &&
                Folded(from[i - 2]) == Folded(to[j - 1]))
                cell(i, j) = std::min(cell(i, j), cell(i - 2, j - 2) + 1);
        }
    }
    return cell(from.size(), to.size());
}

} // namespace

std::string NearestName(std::string_view name, const std::vector<std::string>& candidates)
{
    if (name.empty() || name.size() > kLongestCompared)
        return {};
    const std::size_t allowed = std::max<std::size_t>(1, name.size() / 3);
    std::string nearest;
    // Starting one above the limit lets the strict comparison below do both jobs: a name of 7
    // letters accepts distances up to 2, and of equally near candidates the first wins.
    std::size_t best = allowed + 1;
    for (const std::string& candidate : candidates) {
        if (candidate.size() > kLongestCompared)
            continue;
        const std::size_t distance = SlipDistance(name, candidate);
        if (distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

} // namespace vkvr

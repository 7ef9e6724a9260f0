// How the notional runs off month by month, and what that does to the average margins and floors.

#include "staticanalysis/profile/PortfolioStatsAnalysis.h"

#include "utils/Numbers.h"

namespace vkvr {
namespace {

constexpr std::size_t kMonths = kMaxTermMonths + 1;
using Monthly = std::array<double, kMonths>;

/// What the asset owes in each month, written to the buffer. The months after its repayment are left out,
/// since they would add nothing to any sum.
std::span<const double> Balances(const AssetBase& asset, Monthly& buffer)
{
    const AmoSchedule& schedule = *asset.getAmortisation();
    const Curve& remaining = schedule.getRemainingProfile();
    std::size_t months = kMonths;
    if (!schedule.isAmortising())
        months = std::min(months, static_cast<std::size_t>(asset.getTerm()) + 1);
    else if (remaining.values().back() == 0.0)
        months = std::min(months, remaining.values().size());

    for (std::size_t month = 0; month < months; ++month)
        buffer[month] = asset.getNotional() * remaining[static_cast<int>(month)];
    return {buffer.data(), months};
}

/// Some of the assets, with a rate of theirs to average. A pool without assets has no rows.
class Pool {
public:
    void add(double notional, std::span<const double> balances, double rate = 0.0)
    {
        empty_ = false;
        notional_ += notional;
        for (std::size_t month = 0; month < balances.size(); ++month) {
            balance_[month] += balances[month];
            weightedRate_[month] += balances[month] * rate;
        }
    }

    std::map<int, double> outstandingShare() const
    {
        return byMonth([this](std::size_t month) { return Share(balance_[month], notional_); });
    }

    std::map<int, double> averageRate() const
    {
        return byMonth([this](std::size_t month) { return Share(weightedRate_[month], balance_[month]); });
    }

    std::map<int, double> shareOf(const Pool& whole) const
    {
        return byMonth([&](std::size_t month) { return Share(balance_[month], whole.balance_[month]); });
    }

private:
    template <class Figure>
    std::map<int, double> byMonth(Figure figure) const
    {
        std::map<int, double> rows;
        if (!empty_)
            for (std::size_t month = 0; month < kMonths; ++month)
                rows[static_cast<int>(month)] = figure(month);
        return rows;
    }

    bool empty_ = true;
    double notional_ = 0.0;
    Monthly balance_{};
    Monthly weightedRate_{};
};

} // namespace

void PortfolioStatsAnalysis::ComputeRateAndAmortisationProfile()
{
    Pool all;
    Pool fixed;
    Pool floating;
    Pool floored;
    Monthly buffer{};
    for (const auto& asset : assets_) {
        const InterestTerms& terms = asset->getInterestTerms();
        const std::span<const double> balances = Balances(*asset, buffer);
        all.add(asset->getNotional(), balances);
        (terms.isFixed() ? fixed : floating).add(asset->getNotional(), balances, terms.margin);
        if (terms.floor >= 0.0)
            floored.add(asset->getNotional(), balances, terms.floor);
    }

    addNumberedLabels(entry::kMonthLabel, 0, kMaxTermMonths);
    valueRows(entry::kOutstanding) = all.outstandingShare();
    valueRows(entry::kFixedOutstanding) = fixed.outstandingShare();
    valueRows(entry::kFloatingOutstanding) = floating.outstandingShare();
    valueRows(entry::kFixedMargin) = fixed.averageRate();
    valueRows(entry::kFloatingMargin) = floating.averageRate();
    valueRows(entry::kFloor) = floored.averageRate();
    valueRows(entry::kFlooredShare) = floored.shareOf(all);
}

} // namespace vkvr

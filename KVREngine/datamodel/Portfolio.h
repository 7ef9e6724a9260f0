#pragma once

#include "datamodel/AssetBase.h"
#include "datamodel/PortfolioInternal.h"
#include "datamodel/ProfileTables.h"

#include <functional>
#include <optional>

namespace vkvr {

/// Makes the sovereign issuer of a country; empty, with errors filed, when the reference data lacks
/// something.
using SovereignIssuerFactory = std::function<Handle<Issuer>(int issuerId, const std::string& country)>;

struct NamedShare {
    std::string name;
    double share;
};

struct CollateralLevel {
    /// Notional over the value of first-lien property, weighted by notional.
    double loanToValue = 0.0;
    /// Of the total notional.
    double firstLienShare = 0.0;
};

struct RateShare {
    double averageRate;
    /// Of the notional that has this rate basis.
    double share;
};

/// The validated deal. Every figure is that of the current view, which is the whole portfolio or one asset
/// family. Shares and rates are fractions, times are months, and a figure without a positive divisor is 0.
class Portfolio final : public utils::ObjectCounter<Portfolio> {
public:
    static inline Double2DArray defaultProbabilitiesBase;

    Portfolio(const Assets& assets, const InnerCdos& innerCdos, SovereignIssuerFactory makeSovereignIssuer);
    ~Portfolio() override;
    Portfolio(const Portfolio&) = delete;
    Portfolio& operator=(const Portfolio&) = delete;

    std::string toString() const { return {}; }

    /// Narrows the view; the tranches belong to the corporate family. See SelectedSubset.
    void selectSubset(AssetFamily family);
    void resetSubset() { current_ = all_; }

    const Assets& currentAssets() const { return current_.assets; }
    const InnerCdos& currentInnerCdos() const { return current_.innerCdos; }
    Assets nonZeroAssets() const;

    /// For good; the tranches keep their losses.
    void removeDefaultedAssets();
    void markDefaultsRemoved() { defaultsRemoved_ = true; }
    bool hadDefaultsRemoved() const { return defaultsRemoved_; }

    /// A copy for one worker thread, with one sovereign companion for each country that has a project. Throws
    /// an InputError when a sovereign cannot be built.
    Handle<PortfolioInternal> createPortfolioInternal();

    // Size, rating, recovery, life and correlation: PortfolioAverages.cpp

    int numAssets() const { return static_cast<int>(current_.assets.size()); }
    int numObligors() const { return static_cast<int>(current_.issuers.size()); }
    double totalNotional() const { return notionalByAssetType(AssetFamily::Shared); }

    /// The tranches in view count for every family.
    double notionalByAssetType(AssetFamily family) const;

    /// The average ten-year default probability of the assets rated above "cc".
    double waRatingNum() const;

    /// The rating, or pair of ratings such as "b+/b", that has this ten-year default probability.
    static std::string waRatingAlpha(double ratingNumber);

    /// The average recovery rate: at "bb", and by the older method at "ccc", unless an asset has a quoted
    /// rate.
    double cloWARR() const;
    double cloWARROld() const;

    double weightedAverageLife() const;
    double weightedAverageMaturity() const;
    int maxLife() const;
    double waOneYearPD() const;

    /// Root mean square of the pairwise issuer correlations; -1 with fewer than two issuers.
    /// Each issuer is compared with the Gram matrix of those before it, so no pair is visited.
    double portfolioCorrelationLevel() const;

    // Concentration, rates, delinquency and collateral: PortfolioConcentration.cpp

    /// The share of the SME notional that is this many days delinquent, both ends included.
    double delinquentBalance(int lowestDays, int highestDays) const;
    double averageDaysDelinquentDefaulted() const;
    double floatRatePct() const;
    double floatRateSpread() const;
    double amortisingNotionalPct() const;
    double largestObligorsNotionalPct(int count) const;

    /// The share held by obligors that each have more than 0.5 %.
    double obligors50bpsPct() const;
    int ocuObligors() const;

    /// Zeros unless every asset is an SME loan.
    CollateralLevel waCollateralLevel() const;

    // These count the assets of the given family only, and so none for the whole portfolio. The name is a
    // blank when nothing qualifies.
    NamedShare largestIndustry(AssetFamily family) const;
    NamedShare largestCountry(AssetFamily family) const;
    double realEstatePct(AssetFamily family) const;

    /// The industry with the most assets, four blanks and their number; empty when there is none.
    std::string largestIndustryByObligors(AssetFamily family) const;

    // Tables, and assets already in default: PortfolioTables.cpp

    /// What share of the defaulted notional comes back in which month, by rating scenario.
    void recoveryTimingDistribution(ValueTables& values, LabelTables& labels) const;

    /// The notional by fixed rate or by floating margin, and its sum.
    std::pair<std::map<double, double>, double> interestRateNotionals(std::string_view rateBasis) const;

    /// At most eight groups of about equal notional, the highest rates first.
    std::vector<RateShare> interestRateBuckets(std::string_view rateBasis) const;

    double defaultedNotional() const;

    /// One amount per rating level, and that of the last level once more.
    std::array<double, kRatingLevels + 1> defaultedLossByLevel() const;

    // Of the assets that are still in the portfolio but all but certain to default.
    double defaultedNotionalPct() const;
    double defaultedLossPct() const;

private:
    struct View {
        Assets assets;
        Issuers issuers;
        InnerCdos innerCdos;
    };

    /// The sum of the function over the assets in view, in their order.
    template <class Amount>
    double sum(Amount amount) const
    {
        double total = 0.0;
        for (const auto& asset : current_.assets)
            total += amount(*asset);
        return total;
    }

    void shareWhatTrialsRead();

    template <class Predicate>
    double notionalWhere(Predicate counts) const
    {
        return sum([&](const AssetBase& asset) { return counts(asset) ? asset.getNotional() : 0.0; });
    }

    View all_;
    View current_;
    /// The issuer id of the deal's own euro-area sovereigns, if it has any.
    std::optional<int> euroAreaId_;
    bool defaultsRemoved_ = false;
    SovereignIssuerFactory makeSovereignIssuer_;
    CurvePool curvePool_;
};

/// Narrows the view to one family for as long as it lives. AssetFamily::Shared leaves the whole portfolio in
/// view.
class SelectedSubset {
public:
    SelectedSubset(Portfolio& portfolio, AssetFamily family) : portfolio_(portfolio)
    {
        if (family < AssetFamily::Shared)
            portfolio_.selectSubset(family);
    }
    ~SelectedSubset() { portfolio_.resetSubset(); }
    SelectedSubset(const SelectedSubset&) = delete;
    SelectedSubset& operator=(const SelectedSubset&) = delete;

private:
    Portfolio& portfolio_;
};

} // namespace vkvr

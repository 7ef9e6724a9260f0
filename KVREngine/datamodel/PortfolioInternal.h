#pragma once

#include "datamodel/AssetInternal.h"

namespace vkvr {

/// The portfolio as one worker thread simulates it. The assets' default records and the tranches are its own;
/// issuers and curves are shared with the other threads, and only read.
class PortfolioInternal final : public utils::ObjectCounter<PortfolioInternal> {
public:
    PortfolioInternal(InternalAssets assets, InnerCdos innerCdos, double portfolioWam);

    /// The portfolio's assets, then the sovereign companions.
    const InternalAssets& assets() const { return assets_; }
    const InnerCdos& innerCdos() const { return innerCdos_; }

    /// One per id, by id: the order in which they receive their random numbers.
    const Issuers& issuers() const { return issuers_; }

    /// The position in issuers(). Throws std::out_of_range for an unknown id.
    std::size_t issuerIndex(int issuerId) const;

    /// Outstanding on the evaluation date, tranches included.
    double totalNotional() const { return totalNotional_; }

    /// The weighted-average life, in months.
    double portfolioWam() const { return portfolioWam_; }

private:
    InternalAssets assets_;
    InnerCdos innerCdos_;
    Issuers issuers_;
    double totalNotional_ = 0.0;
    double portfolioWam_;
};

} // namespace vkvr

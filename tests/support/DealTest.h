#pragma once

#include "support/DealText.h"
#include "support/ModelTest.h"

#include <sstream>

namespace vkvr::test {

using Texts = std::vector<std::string>;

/// For tests that build a portfolio from a few lines of deal.
class DealTest : public ModelTest {
protected:
    /// Throws, with the log, when the deal is refused.
    Handle<Portfolio> portfolioOf(std::string_view assets, std::string_view rest = Stresses())
    {
        Handle<Portfolio> portfolio = buildPortfolio(DealOf(assets, rest));
        if (portfolio.null())
            throw std::invalid_argument("a refused deal in a test:\n" + log());
        return portfolio;
    }

    Handle<AssetBase> assetOf(std::string_view asset, std::string_view rest = Stresses())
    {
        return portfolioOf(asset, rest)->currentAssets().at(0);
    }

    /// The error lines that a refused deal leaves in the log, in order.
    Texts errorsOf(std::string_view assets, std::string_view rest = Stresses())
    {
        const std::size_t earlier = log().size();
        EXPECT_TRUE(buildPortfolio(DealOf(assets, rest)).null());

        Texts errors;
        std::istringstream lines(log().substr(earlier));
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("LM_ERROR"))
                errors.push_back(line.substr(line.find(") ") + 2));
        return errors;
    }
};

template <class AssetHandles>
Texts IdsOf(const AssetHandles& assets)
{
    Texts ids;
    for (const auto& asset : assets)
        ids.push_back(asset->getId());
    return ids;
}

template <class AssetHandles>
std::vector<int> IssuerIdsOf(const AssetHandles& assets)
{
    std::vector<int> ids;
    for (const auto& asset : assets)
        ids.push_back(asset->getIssuer()->getId());
    return ids;
}

} // namespace vkvr::test

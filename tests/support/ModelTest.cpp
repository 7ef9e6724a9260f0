/*
 * Loads the reference data for each test and builds portfolios from deal markup.
 */
#include "support/ModelTest.h"

#include "SimCorrelation/FactorRegistry.h"
#include "adapters/BuilderTables.h"
#include "adapters/PortfolioCreation.h"
#include "staticdata/StaticDataManager.h"
#include "staticdata/XmlTables.h"
#include "validation/ValidationManager.h"

namespace vkvr::test {

ModelTest::ModelTest()
{
    StaticDataManager::instance().Reload();
    FetchBuilderStaticTables();
    ClearFactorRegistry();
    ResiRecoveryResults.clear();
}

Handle<Portfolio> ModelTest::buildPortfolio(std::string_view deal)
{
    // A test may build several deals; messages and factors of the previous one must not carry
    // over.
    ValidationManager::instance().ClearMessages();
    ClearFactorRegistry();
    const ElementIndex root(&parse(deal));
    // The deal's own tables have to be loaded before the portfolio is created.
    LoadStaticDataFromXml(root);
    return CreatePortfolioFromXml(FindPortfolioElements(root));
}

} // namespace vkvr::test

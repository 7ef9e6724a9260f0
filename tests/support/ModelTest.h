#pragma once

#include "datamodel/Portfolio.h"
#include "support/EngineTest.h"

namespace vkvr::test {

/// For tests of the portfolio model: the bundled reference data is in the store and in the classes' tables.
class ModelTest : public EngineTest {
protected:
    ModelTest();

    /// The portfolio of a whole deal, read without a schema; empty when an error was filed. The deal's own
    /// tables are loaded, but its run parameters are not.
    Handle<Portfolio> buildPortfolio(std::string_view deal);
};

} // namespace vkvr::test

/*
 * Resets the shared singletons for each test and gives access to its log and to parsed markup.
 */
#include "support/EngineTest.h"

#include "staticdata/StaticDataManager.h"
#include "utils/SimulationConfiguration.h"
#include "validation/ValidationManager.h"

namespace vkvr::test {

// The inverted zero mask switches on every log level. The relative name lands in "work" because
// the sandbox member is constructed first and changes the directory.
EngineTest::EngineTest() : logScope_("test.log", ~LogMask{0})
{
    SimulationConfiguration::instance() = {};
    SimulationConfiguration::instance().evaluationDate = Date(2025, 1, 1);
    StaticDataManager::instance() = {};
    ValidationManager::instance().ClearMessages();
}

std::string EngineTest::log() const
{
    FlushLog();
    return ReadText(sandbox.home() / "work/test.log");
}

DOMElement& EngineTest::parse(std::string_view markup)
{
    const std::string path = (sandbox.home() / "markup.xml").string();
    WriteText(path, markup);
    // Each call adds a handler to a list, which never moves its elements, so earlier roots survive
    // later calls.
    DOMElement* root = handlers_.emplace_back(XmlHandler::Validation::None).ParseCleanRoot(path);
    if (root == nullptr)
        throw std::invalid_argument("broken markup in a test:\n" + log());
    return *root;
}

} // namespace vkvr::test

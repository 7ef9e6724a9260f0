/*
 * Checks that a recovery rate that is not a number makes the task fail under its own name, and
 * that the failure is thrown by results() once start() and wait() are through.
 */
#include "simulation/SimulationTask.h"
#include "support/SimulationTest.h"

#include <cmath>

namespace vkvr::test {
namespace {

using SimulationTaskTest = SimulationTest;

TEST_F(SimulationTaskTest, ALossThatIsNotANumberFailsTheTask)
{
    auto terms = loan(0, 100.0);
    // One bad rating level is enough to fail the task.
    terms.recoveryRates[rating::kBB] = std::nan("");
    const InternalAssets assets{MakeHandle<AssetInternalCorp, AssetInternal>(terms)};

    SimulationTask task(100, MakeHandle<PortfolioInternal>(assets, InnerCdos{}, 24.0), "Seagram");
    task.start();
    task.wait();
    EXPECT_THAT([&] { task.results(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(
                    "'Seagram' failed: a simulated loss or default rate is not a finite number")));
}

} // namespace
} // namespace vkvr::test

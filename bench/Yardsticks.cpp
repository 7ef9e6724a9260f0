/*
 * Provides the reference figures for the benchmark: the bare cost of drawing a deal's random
 * numbers, and that of reading and writing its XML. NormalsPerTrial supplies the count that Floor
 * takes as its second argument. Unlike the measured runs, this code calls the engine's classes
 * directly.
 */
#include "Yardsticks.h"

#include "SimCorrelation/FactorRegistry.h"
#include "adapters/GenericXML_Adapter.h"
#include "adapters/HostCall.h"
#include "math/random/RNG.h"
#include "xml/XmlHandler.h"

#include <filesystem>
#include <thread>

namespace bench {
namespace {

void DrawNormals(int trials, int normalsPerTrial)
{
    vkvr::RNG generator;
    // One buffer serves all trials, so the loop's work is the drawing and not allocation.
    std::vector<double> normals(static_cast<std::size_t>(normalsPerTrial));
    for (int trial = 0; trial < trials; ++trial) {
        generator.fillStandardNormals(normals);
        // Keeps the compiler from dropping values that nothing reads.
        asm volatile("" : : "r"(normals.data()) : "memory");
    }
}

} // namespace

/// No export tells the number of factors, so this program's own copy of the engine starts a simulation.
int NormalsPerTrial(const Deal& deal)
{
    const std::string name = Provide(deal);
    const double factors = InChild([&] {
        static std::size_t count = 0;
        // The lambda captures nothing and leaves its result in the static count. Returning false
        // cancels the run at its first progress report, by when the factors must be registered; a
        // count still at zero is treated as a failure.
        const auto countAndCancel = [](int /*percent*/) {
            count = vkvr::RegisteredFactors().size();
            return false;
        };
        const vkvr::CallScope scope(vkvr::RunMode::Normal);
        if (!vkvr::RunAdapter({"", name, "result"}, vkvr::RunKind::Full, countAndCancel) || count == 0)
            throw std::runtime_error("cannot count the factors of " + name);
        return static_cast<double>(count);
    });
    // A deal of 100 loans with 8 factors needs 108 normals in each trial.
    return deal.loans + static_cast<int>(factors);
}

Cost Floor(const Deal& deal, int normalsPerTrial)
{
    return CostOf([&] {
        // The vector is destroyed inside the lambda, and each jthread joins then, so the measured
        // time lasts until the slowest thread is done. 10000 trials on 8 threads make 1250 for
        // each.
        std::vector<std::jthread> threads(static_cast<std::size_t>(deal.threads));
        for (std::jthread& thread : threads)
            thread = std::jthread(DrawNormals, deal.trials / deal.threads, normalsPerTrial);
    });
}

Cost ParseAndRewrite(const Deal& deal)
{
    const std::string path = Provide(deal) + ".xml";
    // Removed before measuring, so that each repetition creates the file anew.
    std::filesystem::remove("rewritten.xml");
    return CostOf([&] {
        vkvr::XmlHandler handler(vkvr::XmlHandler::Validation::DealSchema);
        const vkvr::DOMElement* root = handler.ParseCleanRoot(path);
        if (root == nullptr || !handler.WriteDocument(*root->getOwnerDocument(), "rewritten.xml"))
            throw std::runtime_error("cannot rewrite " + path);
    });
}

} // namespace bench

// The fuzzer's bytes are the deal. Its length picks the export, so that the statistics run and the simulation
// are each fuzzed in both run modes, and an input costs one call. One input in four is simulated: writing the
// distributions of even a few trials takes five times as long as the whole statistics run.

#include "Home.h"
#include "Outcome.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <regex>

namespace {

using namespace vkvr::fuzz;

/// The library empties a folder below this path, so a deal that names any other is never run.
bool NamesOtherEngine(std::string_view deal)
{
    static const std::regex other(R"re(PathDwellcore(?! v="(\.\.\\Dwellcore|\.|)"))re");
    return std::regex_search(deal.begin(), deal.end(), other);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view deal(reinterpret_cast<const char*>(data), size);
    if (NamesOtherEngine(deal))
        return -1; // Kept out of the corpus.
    constexpr Export kExports[] = {Export::Statistics,   Export::Statistics,   Export::Statistics,
                                   Export::PfStatistics, Export::PfStatistics, Export::PfStatistics,
                                   Export::Simulation,   Export::PfSimulation};
    Home::Get();
    Tally("deal", Run({.what = kExports[size % std::size(kExports)]}, deal));
    return 0;
}

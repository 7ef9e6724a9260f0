// The fuzzer's bytes are the deal. Its length picks the export, so that the statistics run and the simulation
// are each fuzzed in both run modes, and an input costs one call. One input in four is simulated: writing the
// distributions of even a few trials takes five times as long as the whole statistics run.

#include "Home.h"
#include "Outcome.h"
#include "SchemaFilter.h"
#include "XmlMutator.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

namespace {

using namespace vkvr::fuzz;

/// The library empties a folder below this path, so a deal that names any other is never run.
bool NamesOtherEngine(std::string_view deal)
{
    static const std::regex other(R"re(PathDwellcore(?! v="(\.\.\\Dwellcore|\.|)"))re");
    return std::regex_search(deal.begin(), deal.end(), other);
}

const XmlMutator& Mutator()
{
    static const XmlMutator mutator([] {
        std::vector<std::string> samples;
        for (const char* name :
             {"corporate", "mixed", "project_finance", "residential", "sme", "structured_finance"})
            samples.push_back(SmallDeal(ReadSource(std::string("examples/") + name + ".xml")));
        return samples;
    }());
    return mutator;
}

/// VKVR_FUZZ_MUTATOR=bytes: libFuzzer's own changes, byte by byte, for the parser's messages. Else mostly
/// changes that keep to the deal's structure, and only deals that the schema accepts are run.
bool ChangesBytes()
{
    static const bool bytes = [] {
        const char* choice = std::getenv("VKVR_FUZZ_MUTATOR");
        return choice != nullptr && std::string_view(choice) == "bytes";
    }();
    return bytes;
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    std::string text(reinterpret_cast<const char*>(data), size);
    if (ChangesBytes() || random() % 8 == 0 || !Mutator().mutate(text, random) || text.size() > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view deal(reinterpret_cast<const char*>(data), size);
    if (NamesOtherEngine(deal))
        return -1; // Kept out of the corpus.
    constexpr Export kExports[] = {Export::Statistics,   Export::Statistics,   Export::Statistics,
                                   Export::PfStatistics, Export::PfStatistics, Export::PfStatistics,
                                   Export::Simulation,   Export::PfSimulation};
    Home::Get();
    if (!ChangesBytes() && !SchemaAccepts(deal)) {
        Tally("deal", {});
        return 0;
    }
    Tally("deal", Run({.what = kExports[size % std::size(kExports)]}, deal));
    return 0;
}

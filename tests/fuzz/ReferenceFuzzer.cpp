// The fuzzer's bytes replace one file of the reference data under a sound deal. The first byte picks the
// file, the second the example deal and the export; the rest is the file.

#include "CsvMutator.h"
#include "Home.h"
#include "Outcome.h"
#include "XmlMutator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace vkvr::fuzz;

/// The files of the sample reference data, by their path from StaticData, in byte order.
const std::vector<std::string>& Files()
{
    static const std::vector<std::string> files = [] {
        std::vector<std::string> names;
        for (const char* kind : {"CSV", "XML"})
            for (const auto& entry :
                 std::filesystem::directory_iterator(std::string("../StaticData/") + kind))
                names.push_back(std::string(kind) + "/" + entry.path().filename().string());
        std::ranges::sort(names);
        return names;
    }();
    return files;
}
constexpr std::array kDeals{"corporate",   "mixed", "project_finance",
                            "residential", "sme",   "structured_finance"};

/// The example with a few trials on two threads, as every harness runs it.
const std::string& Deal(std::size_t number)
{
    static const auto deals = [] {
        std::array<std::string, kDeals.size()> texts;
        for (std::size_t at = 0; at < kDeals.size(); ++at)
            texts[at] = SmallDeal(ReadSource(std::string("examples/") + kDeals[at] + ".xml"));
        return texts;
    }();
    return deals[number % kDeals.size()];
}

/// The interpolation reads its table afresh, from the output of a simulation of the same deal.
Export ExportFor(std::string_view file, std::uint8_t choice)
{
    const bool projectFinance = file.ends_with("PF.xml");
    if (choice % 3 == 2 && !projectFinance)
        return Export::Interpolation;
    if (choice % 3 == 1)
        return projectFinance ? Export::PfSimulation : Export::Simulation;
    return projectFinance ? Export::PfStatistics : Export::Statistics;
}

const XmlMutator& ReferenceXmlMutator()
{
    static const XmlMutator mutator(
        {ReadSource("StaticData/XML/StaticData.xml"), ReadSource("StaticData/XML/StaticDataPF.xml")});
    return mutator;
}

} // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

/// Three changes in four are made to the table's rows or the document's elements, the rest byte by byte, the
/// two bytes in front included.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed)
{
    std::minstd_rand random(seed);
    if (size < 3 || random() % 4 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::string file(reinterpret_cast<const char*>(data) + 2, size - 2);
    if (file.starts_with('<'))
        ReferenceXmlMutator().mutate(file, random);
    else
        MutateCsv(file, random);
    if (file.size() + 2 > maxSize)
        return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data + 2, file.data(), file.size());
    return file.size() + 2;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return -1;
    Home::Get();
    const std::string file = "../StaticData/" + Files()[data[0] % Files().size()];
    const std::string& original = Home::Original(file);
    const Export what = ExportFor(file, data[1] / kDeals.size());
    WriteFile(file, {reinterpret_cast<const char*>(data) + 2, size - 2});
    Tally("reference", Run({.what = what, .runFirst = what == Export::Interpolation}, Deal(data[1])));
    WriteFile(file, original);
    return 0;
}

// The fuzzer's bytes give the grids and the document's "InterpPara":
//
//     WARF WARF ...        the rating factors (any text that strtod reads, "nan" and "inf" included)
//     WARR WARR ...        the recovery rates
//     ...                  the content of "InterpPara" in the simulated corporate example
//
// An empty grid leaves the choice to "InterpPara". None simulates first: that would take twenty times as
// long, and the coverage-guided fuzzer soon filled its corpus with such inputs. The reference harness
// interpolates after a simulation.

#include "Home.h"
#include "Outcome.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace vkvr::fuzz;

std::vector<double> ReadGrid(std::string_view line)
{
    const std::string text(line);
    std::vector<double> grid;
    const char* at = text.c_str();
    for (char* end = nullptr;; at = end) {
        const double value = std::strtod(at, &end);
        if (end == at)
            return grid;
        grid.push_back(value);
    }
}

std::string_view NextLine(std::string_view& text)
{
    const auto end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    return line;
}

std::string WithoutSection(std::string document, std::string_view tag)
{
    const auto start = document.find("<" + std::string(tag) + ">");
    const std::string closing = "</" + std::string(tag) + ">";
    const auto end = document.find(closing, start);
    if (start != std::string::npos && end != std::string::npos)
        document.erase(start, end + closing.size() - start);
    return document;
}

/// The simulated corporate example, without the distributions and profiles, which the interpolation does not
/// read and which would take most of each input's time.
const std::string& SimulatedDeal()
{
    static const std::string deal = [] {
        const Outcome simulated =
            Run({.what = Export::Simulation}, SmallDeal(ReadSource("examples/corporate.xml")));
        if (!simulated.succeeded)
            std::abort();
        return WithoutSection(WithoutSection(simulated.output, "OutDistribution"), "OutPortfolioStats");
    }();
    return deal;
}

std::string WithGrids(std::string_view grids)
{
    std::string deal = SimulatedDeal();
    constexpr std::string_view opening = "<InterpPara>", closing = "</InterpPara>";
    const auto start = deal.find(opening) + opening.size();
    return deal.replace(start, deal.find(closing) - start, grids);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Home::Get();
    const Call call{
        .what = Export::Interpolation, .warfs = ReadGrid(NextLine(text)), .warrs = ReadGrid(NextLine(text))};
    Tally("interpolation", Run(call, WithGrids(text)));
    return 0;
}

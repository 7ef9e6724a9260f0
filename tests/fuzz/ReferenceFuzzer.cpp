// The fuzzer's bytes replace one file of the reference data under a sound deal. The first byte picks the file,
// the second the example deal and the export; the rest is the file.

#include "Home.h"
#include "Outcome.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace vkvr::fuzz;

constexpr std::array kFiles{"CSV/ABS_RECOVERY_RATES.csv",
                            "CSV/CFM_INPUTS_DEFAULT_BACK_TIMING_CORP.csv",
                            "CSV/CFM_INPUTS_DEFAULT_FRONT_TIMING_CORP.csv",
                            "CSV/CFM_INPUTS_DEFAULT_MID_TIMING_CORP.csv",
                            "CSV/CFM_INPUTS_RECOVERY_TIMING_CORP.csv",
                            "CSV/CFM_INTERPOLATION_TABLE.csv",
                            "CSV/CORPORATE_CONFIDENCE_INTERVALS.csv",
                            "CSV/CORPORATE_RECOVERY_RATES.csv",
                            "CSV/DEFAULT_PROBABILITIES_BASE.csv",
                            "CSV/DEFAULT_PROBABILITIES_SME.csv",
                            "CSV/DELINQUENT_PDS.csv",
                            "CSV/EMERGING_MARKET_REGION_MAP.csv",
                            "CSV/NACE_CODE_CORP_INDUSTRY_MAP.csv",
                            "CSV/RATING_RECOVERY_RATES.csv",
                            "CSV/RESI_LOCATION_COUNTRY_MAP.csv",
                            "CSV/RESI_REGION_LOCATION_MAP.csv",
                            "CSV/SME_MVDS_CMCL_POST2010.csv",
                            "CSV/SME_MVDS_CMCL_PRE2011.csv",
                            "CSV/SME_RECOVERY_RATES.csv",
                            "CSV/SME_UNSECURED_RR.csv",
                            "XML/StaticData.xml",
                            "XML/StaticDataPF.xml"};
constexpr std::array kDeals{"corporate", "mixed", "project_finance", "residential", "sme", "structured_finance"};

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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return -1;
    Home::Get();
    const std::string file = std::string("../StaticData/") + kFiles[data[0] % kFiles.size()];
    const std::string& original = Home::Original(file);
    const Export what = ExportFor(file, data[1] / kDeals.size());
    WriteFile(file, {reinterpret_cast<const char*>(data) + 2, size - 2});
    Tally("reference", Run({.what = what, .runFirst = what == Export::Interpolation}, Deal(data[1])));
    WriteFile(file, original);
    return 0;
}

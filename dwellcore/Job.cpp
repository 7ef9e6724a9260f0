/*
 * Turns the XML model configuration into a Job. Values are copied out of the parsed tree, so the
 * Job does not depend on it afterwards. Elements are looked up with calls that throw when one is
 * missing, so an incomplete configuration ends the reading instead of giving defaults.
 */
#include "Job.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

namespace dwellcore {
namespace {

using boost::property_tree::ptree;

std::string Text(const ptree& parent, const std::string& path)
{
    return parent.get<std::string>(path);
}

std::vector<std::string> FieldCodes(const ptree& list)
{
    std::vector<std::string> codes;
    for (const auto& [name, field] : list)
        if (name == "Field")
            codes.push_back(Text(field, "Code"));
    return codes;
}

} // namespace

Job ReadJob(const std::string& configurationPath)
{
    ptree document;
    read_xml(configurationPath, document);
    const ptree& country = document.get_child("Model.Country");
    const ptree& options = country.get_child("RunOptions");
    const auto dataFile = [&](const std::string& key) {
        // A FilesPath of "data" and a file name of "homes.csv" give "data/homes.csv".
        return std::filesystem::path(Text(options, "FilesPath")) / Text(options, "DataFiles.DataFile." + key);
    };

    Job job;
    job.inputFile = dataFile("FileNameInput");
    job.inputFields = FieldCodes(country.get_child("DataTape.FieldsAndBaseValidation"));
    job.calculatedFields = FieldCodes(options.get_child("CalculatedFields"));
    job.primeMarket = {.region = Text(country, "PrimeMarket.Region"),
                       .postcodePrefix = Text(country, "PrimeMarket.PostcodePrefix"),
                       .extraDecline = country.get<double>("PrimeMarket.ExtraDecline")};
    for (const auto& [name, scenario] : options.get_child("StressScenarios"))
        if (name == "StressScenario" && Text(scenario, "Run") == "TRUE")
            job.scenarios.push_back(
                {.decline = scenario.get<double>("Decline"),
                 .resultFile = dataFile("FileNameCalculatedResult" + Text(scenario, "Name"))});
    return job;
}

} // namespace dwellcore

/*
 * Reads homes from a comma-separated file and writes one result file for a scenario. The files
 * have no heading line: the job's lists of field codes give the meaning and order of the columns.
 * Each home is valued while its line is written, so nothing is kept between scenarios.
 */
#include "Csv.h"

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace dwellcore {
namespace {

Home ReadHome(const std::string& line, const std::vector<std::string>& fields)
{
    std::vector<std::string> cells;
    std::istringstream stream(line);
    for (std::string cell; std::getline(stream, cell, ',');)
        cells.push_back(cell);
    // Equal sizes let the lookup below use a field's position as the index of its cell.
    if (cells.size() != fields.size())
        throw std::runtime_error(std::to_string(cells.size()) + " values for " +
                                 std::to_string(fields.size()) + " fields");

    const auto cell = [&](const std::string& code) {
        const auto field = std::ranges::find(fields, code);
        if (field == fields.end())
            throw std::runtime_error("the model declares no field '" + code + "'");
        return cells[field - fields.begin()];
    };
    return {.rowNumber = cell("rowNumber"),
            .value = std::stod(cell("iCurr_val_Amt")),
            .region = cell("iGeo_region"),
            .postcode = cell("iProp_postcode")};
}

} // namespace

std::vector<Home> ReadHomes(const Job& job)
{
    std::ifstream file(job.inputFile);
    if (!file)
        throw std::runtime_error("cannot read " + job.inputFile.string());

    std::vector<Home> homes;
    for (std::string line; std::getline(file, line);) {
        // In a file with Windows line ends, the carriage return would otherwise become part of the
        // last cell.
        if (line.ends_with('\r'))
            line.pop_back();
        try {
            homes.push_back(ReadHome(line, job.inputFields));
        } catch (const std::exception& failure) {
            throw std::runtime_error("line " + std::to_string(homes.size() + 1) + " of " +
                                     job.inputFile.string() + ": " + failure.what());
        }
    }
    return homes;
}

void WriteResults(const Job& job, const Scenario& scenario, const std::vector<Home>& homes)
{
    std::ofstream file(scenario.resultFile);
    file << std::fixed << std::setprecision(2);
    for (const Home& home : homes) {
        // With both calculated fields, proceeds first, home 7 worth 200000 at a decline of 0.35
        // gives "7,130000.00,0.35".
        const Valuation valuation = Value(home, scenario.decline, job.primeMarket);
        file << home.rowNumber;
        for (const std::string& code : job.calculatedFields)
            file << ',' << valuation.field(code);
        file << '\n';
    }
    // Flushing brings out write errors that the buffer still hides. A file that could not be
    // opened fails here too.
    if (!file.flush())
        throw std::runtime_error("cannot write " + scenario.resultFile.string());
}

} // namespace dwellcore

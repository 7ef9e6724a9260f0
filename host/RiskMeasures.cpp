/*
 * Turns a run's CSV summary into aligned tables in percent. The lines are first grouped under
 * their headings, then the first and the last group are split into fields and printed. A row with
 * too few fields, or a share that does not start with a number, ends in an exception.
 */
#include "RiskMeasures.h"

#include <iomanip>
#include <sstream>
#include <vector>

namespace vireo {
namespace {

using Texts = std::vector<std::string>;

constexpr int kLabelWidth = 8;
constexpr int kColumnWidth = 15;

Texts Split(const std::string& text, char separator)
{
    Texts pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

/// A table is the deal's name, a heading and its rows; only the rows are kept.
std::vector<Texts> FindTables(const std::string& summary)
{
    std::vector<Texts> tables;
    for (const std::string& line : Split(summary, '\n')) {
        if (line.starts_with("Rating,CILevel,")) {
            // The line before a heading is the next table's name, which the loop has already
            // stored as a row of the table before. The very first name precedes any table and was
            // never stored.
            if (!tables.empty() && !tables.back().empty())
                tables.back().pop_back();
            tables.emplace_back();
        } else if (!tables.empty()) {
            tables.back().push_back(line);
        }
    }
    return tables;
}

// A share of "0.0312" with one decimal becomes "3.1%".
std::string Percent(const std::string& share, int decimals)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(decimals) << 100.0 * std::stod(share) << '%';
    return text.str();
}

void PrintLine(std::ostream& out, const std::string& label, const Texts& cells)
{
    out << std::left << std::setw(kLabelWidth) << label << std::right;
    for (const std::string& cell : cells)
        out << std::setw(kColumnWidth) << cell;
    out << '\n';
}

void PrintTable(std::ostream& out, const Texts& rows)
{
    // These are positions in a CSV row, so their order must follow the columns of the summary.
    enum Field { Label, Confidence, DefaultRate, RecoveryRate, LossRate };
    PrintLine(out, "Rating", {"Confidence", "Default rate", "Recovery rate", "Loss rate"});
    for (const std::string& row : rows) {
        const Texts fields = Split(row, ',');
        // The mean and the defaults that have already happened have no confidence level.
        const std::string confidence = fields.at(Confidence) == "0" ? "" : Percent(fields.at(Confidence), 3);
        PrintLine(out, fields.at(Label),
                  {confidence, Percent(fields.at(DefaultRate), 1), Percent(fields.at(RecoveryRate), 1),
                   Percent(fields.at(LossRate), 1)});
    }
    out << '\n';
}

} // namespace

void PrintRiskMeasures(std::ostream& out, const std::string& summary)
{
    const std::vector<Texts> tables = FindTables(summary);
    if (tables.empty())
        return;
    PrintTable(out, tables.front());
    // With a single table, front and back are the same one, so it is not printed twice.
    if (tables.back() != tables.front()) {
        out << "Including foreclosed assets:\n";
        PrintTable(out, tables.back());
    }
}

} // namespace vireo

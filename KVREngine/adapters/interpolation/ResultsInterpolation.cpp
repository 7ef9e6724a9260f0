/*
 * Adds tables of default and recovery rates over a grid to the results document of a simulation.
 * Interpolate checks the host's grids, runs the simulation first if asked, parses the document,
 * chooses a grid for each table and has the table computed and written into the cash-flow section.
 * Problems are filed as errors through Refuse rather than returned, so the checks of IsSound
 * before the run and before the writing decide whether work goes on. The recovery table also needs
 * reference rows from a static data file.
 */
#include "adapters/interpolation/ResultsInterpolation.h"

#include "adapters/GenericXML_Adapter.h"
#include "adapters/interpolation/GridTables.h"
#include "adapters/output/CashflowInputs.h"
#include "adapters/output/PairLists.h"
#include "adapters/output/RiskMeasures.h"
#include "adapters/output/Subsets.h"
#include "staticdata/StaticDataLoader.h"
#include "staticdata/StaticDataManager.h"
#include "utils/Numbers.h"
#include "utils/Text.h"
#include "utils/Vocabulary.h"
#include "validation/ValidationManager.h"
#include "xml/Guard.h"
#include "xml/ValueReaders.h"
#include "xml/XmlHandler.h"

namespace vkvr {
namespace {

// The document gives the recovery rate in per cent, while the grid and the reference rows use
// fractions: 45 becomes 0.45.
constexpr double kPerCent = 0.01;

// Only files the error; it does not stop the caller, which must itself return or skip its step.
void Refuse(std::initializer_list<std::string_view> reason)
{
    FileGeneralError(Concat({"Cannot interpolate: ", Concat(reason), "."}));
}

bool IsSound()
{
    return ValidationManager::instance().IsValid();
}

/// What a grid holds, its range, and its names in the call and in the document's "InterpPara".
struct GridKind {
    std::string_view quantity;
    std::string_view argument;
    std::string_view list;
    GridRange range;
};

constexpr GridKind kWarfGrid{
    .quantity = "rating-factor", .argument = "warfs", .list = "WARFs", .range = kWarfRange};
constexpr GridKind kWarrGrid{
    .quantity = "recovery-rate", .argument = "warrs", .list = "WARRs", .range = kWarrRange};

// A null pointer with a count of 0 or less is accepted, since ChooseGrid then never touches the
// pointer.
void CheckHostGrid(const HostGrid& grid, const GridKind& kind)
{
    if (grid.count > 0 && grid.values == nullptr)
        Refuse({"the grid '", kind.argument, "' is null, but its count is ", IntToString(grid.count)});
}

/// The interpolation passes over these values; without a word, a grid of them would give an empty table.
void WarnOfValuesOutside(const DoubleVector& grid, const GridKind& kind, bool fromHost)
{
    const std::string source = fromHost ? Concat({"'", kind.argument, "' of the call"})
                                        : Concat({"'InterpPara/", kind.list, "' of the document"});
    // The test is the one the interpolation uses, so the warnings name exactly the values it
    // leaves out, nan among them.
    for (const double value : grid)
        if (!kind.range.contains(value))
            FileGeneralWarning(
                Concat({"Skipped ", DoubleToShortestString(value), " in the ", kind.quantity, " grid ",
                        source, ": only values from ", DoubleToShortestString(kind.range.lowest), " to ",
                        DoubleToShortestString(kind.range.highest), " are used."}));
}

// The two sources are never merged: a host grid with a positive count replaces the document's
// entirely. Values outside the range stay in the returned grid, so one made up of nothing else is
// not empty and still leads to a table, though one without columns.
DoubleVector ChooseGrid(const HostGrid& host, const ElementIndex& document, const GridKind& kind)
{
    const bool fromHost = host.count > 0;
    // Reads `count` values through the host's pointer, so CheckHostGrid must have accepted the
    // grid first.
    DoubleVector grid = fromHost ? DoubleVector(host.values, host.values + host.count)
                                 : ReadPairValues(GetChildElement(document.single("InterpPara"), kind.list));
    WarnOfValuesOutside(grid, kind, fromHost);
    return grid;
}

std::optional<double> ReadCorporateProperty(const ElementIndex& document, std::string_view name)
{
    constexpr std::string_view kCorporate = SubsetTagName(AssetFamily::Corporate);
    const auto property =
        GetAttribute<double>(GetChildElement(document.single(tag::kPortfolioProperties), kCorporate), name);
    // A nan fails this comparison too, and is refused like a missing or negative value.
    if (property.found() && property.value >= 0.0)
        return property.value;
    Refuse({"'", tag::kPortfolioProperties, "/", kCorporate, "' has no '", name, "' of 0 or more"});
    return std::nullopt;
}

std::optional<double> ReadCorporateWarf(const ElementIndex& document)
{
    // Used on the grid's own scale as it stands, whereas the recovery rate has to be converted.
    return ReadCorporateProperty(document, "PftlWARnum");
}

/// In per cent.
std::optional<double> ReadCorporateWarr(const ElementIndex& document)
{
    return ReadCorporateProperty(document, "CLOWARR");
}

/// The last row of the risk measures, that of the sure defaults, is no scenario.
std::optional<DoubleVector> ScenarioRates(DoubleVector rates, std::string_view kind)
{
    // Must come before pop_back, which is undefined on an empty vector.
    if (rates.empty()) {
        Refuse({"'", tag::kRiskMeasures, "' holds no ", kind, " rates; simulate the deal first"});
        return std::nullopt;
    }
    rates.pop_back();
    return rates;
}

/// Fresh from its file. Null when there is none, or when a row has fewer than `length` values.
const DblVecDoublePairs* LoadRecoveryRows(std::size_t length)
{
    const std::string fileName = Concat({table::kInterpolation, ".csv"});
    StaticDataManager& store = StaticDataManager::instance();
    // The stored copy has to go before the load, so that the rows used below are those now in the
    // file.
    store.Remove(table::kInterpolation);
    StaticDataLoader::LoadFile(store.csvDirectory(), fileName);

    const DblVecDoublePairs& rows = store.GetDblVecDoublePairs(table::kInterpolation);
    if (rows.empty()) {
        Refuse({fileName, " is missing, or has no rows of numbers"});
        return nullptr;
    }
    // RowAt reads `length` values from a row without checking its size, so a single short row
    // rules out the whole table. Longer rows pass, and their extra values are ignored.
    for (const auto& [key, row] : rows) {
        if (row.size() < length) {
            Refuse({"row ", DoubleToGeneralString(key), " of ", fileName, " has ",
                    IntToString(std::ssize(row)), " values, and ", std::to_string(length), " are needed"});
            return nullptr;
        }
    }
    // Points into the store, so it must be used before the table is removed or the stores are
    // cleared.
    return &rows;
}

void AddTable(const ElementIndex& document, std::string_view name, const DblVecDoublePairs& columns)
{
    if (DOMElement* section = document.single(tag::kCashflowModel))
        WriteCashflowTable(*section, name, columns);
    else
        Refuse({"the document has no '", tag::kCashflowModel, "' to take '", name, "'"});
}

void AddDefaultRateTable(const ElementIndex& document, const DoubleVector& grid)
{
    // Both inputs are read before either is tested, so one attempt reports everything that is
    // missing.
    const auto warf = ReadCorporateWarf(document);
    const auto rates = ScenarioRates(ReadRiskMeasureRdr(document.single(tag::kRiskMeasures)), "default");
    if (warf && rates)
        AddTable(document, "CFI_RDRWARF", InterpolateRdrOverWarf(grid, *warf, *rates));
}

void AddRecoveryRateTable(const ElementIndex& document, const DoubleVector& grid)
{
    const auto warr = ReadCorporateWarr(document);
    const auto rates = ScenarioRates(ReadRiskMeasureRrr(document.single(tag::kRiskMeasures)), "recovery");
    if (!warr || !rates)
        return;
    // The rows are passed by value because the run's own row is added to them; the store's table
    // stays as loaded.
    if (const DblVecDoublePairs* rows = LoadRecoveryRows(rates->size()))
        AddTable(document, "CFI_RRRWARR", InterpolateRrrOverWarr(grid, *warr * kPerCent, *rates, *rows));
}

bool Interpolate(const DealFiles& files, const InterpolationRequest& request, VKVR_ProgressCallback progress)
{
    CheckHostGrid(request.warfs, kWarfGrid);
    CheckHostGrid(request.warrs, kWarrGrid);
    // The grids are checked before the simulation starts, so a bad call fails without the cost of
    // a run.
    if (!IsSound() || (request.runFirst && !RunAdapter(files, RunKind::Full, progress)))
        return false;

    // After a run the document to extend is the output just written; otherwise the input must
    // itself hold results. Either way the extended document goes to the output path.
    XmlHandler handler(XmlHandler::Validation::DealSchema);
    const DOMElement* root =
        handler.ParseCleanRoot(request.runFirst ? files.outputPath() : files.inputPath());
    if (root == nullptr)
        return false;

    const ElementIndex document(root);
    // An empty grid is no error: its table is simply not due.
    if (const DoubleVector grid = ChooseGrid(request.warfs, document, kWarfGrid); !grid.empty())
        AddDefaultRateTable(document, grid);
    if (const DoubleVector grid = ChooseGrid(request.warrs, document, kWarrGrid); !grid.empty())
        AddRecoveryRateTable(document, grid);
    // A refusal while adding either table keeps the document from being written, so a table that
    // was due is not left out silently.
    return IsSound() && handler.WriteDocument(*root->getOwnerDocument(), files.outputPath());
}

} // namespace

// The stores are cleared only after Interpolate has finished, since it works on rows held there
// and its verdict depends on the validation state.
bool InterpolateResults(const DealFiles& files, const InterpolationRequest& request,
                        VKVR_ProgressCallback progress)
{
    const bool succeeded = Guarded("interpolating the results of '" + files.inputPath() + "'",
                                   [&] { return Interpolate(files, request, progress); });
    ClearStores();
    return succeeded;
}

} // namespace vkvr

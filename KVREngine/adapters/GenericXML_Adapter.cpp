/*
 * Carries one deal from its input file to the output document and the CSV summary. RunAdapter
 * empties the process-wide stores, reloads the static data and lets a Run go through its steps,
 * each leaving in a member what the later ones need. Most problems are filed with the
 * ValidationManager instead of ending the run at once, and two gates in execute() decide whether
 * it may go on. The stores are emptied again at the end, whatever the outcome.
 */
#include "adapters/GenericXML_Adapter.h"

#include "SimCorrelation/FactorRegistry.h"
#include "adapters/PortfolioCreation.h"
#include "adapters/SimulationParameters.h"
#include "adapters/SimulationPhase.h"
#include "adapters/output/PortfolioReport.h"
#include "adapters/output/ResultSections.h"
#include "platform/Files.h"
#include "staticdata/StaticDataManager.h"
#include "staticdata/XmlTables.h"
#include "utils/Dates.h"
#include "utils/Timing.h"
#include "utils/Vocabulary.h"
#include "validation/ValidationManager.h"
#include "xml/Guard.h"
#include "xml/XmlHandler.h"

namespace vkvr {
namespace {

/// One deal on its way through the library. The output is the input document, changed in place.
class Run {
public:
    // Keeps a reference to the files, so they must outlive the Run.
    Run(const DealFiles& files, RunKind kind, VKVR_ProgressCallback progress)
        : files_(files), kind_(kind), progress_(progress)
    {}

    bool execute();

private:
    bool parseInput();
    void deleteOldResults();
    void loadDealTables();
    void loadParameters();
    void createPortfolio();
    void prepareOutput();
    void simulate(const ForeclosedAssets& foreclosed);
    bool writeDocument() const;
    bool appendSummary() const;

    const DealFiles& files_;
    const RunKind kind_;
    const VKVR_ProgressCallback progress_;

    XmlHandler handler_{XmlHandler::Validation::DealSchema};
    DOMElement* root_ = nullptr;
    /// The deal without its old results. A large one is slow to walk, so every look-up goes through this.
    ElementIndex deal_{nullptr};
    PortfolioElements portfolioElements_;
    Handle<Portfolio> portfolio_;
    ResultSections sections_;
    /// What this run adds to the CSV summary.
    std::string summary_;
};

// Filed messages pile up until ForgetDeal clears them, so one gate answers for every step before
// it.
bool PassesGate()
{
    if (ValidationManager::instance().IsValid())
        return true;
    VKVR_LOG(LM_ERROR, "%M %I(%t) The errors above stop the run; nothing is written\n");
    return false;
}

// Up to the first gate, the steps after parsing carry on past a filed error, so that one run can
// report several problems. The portfolio handle may therefore be empty, and nothing may
// dereference it before the gate has passed.
bool Run::execute()
{
    if (!parseInput())
        return false;
    deleteOldResults();
    loadDealTables();
    loadParameters();
    createPortfolio();
    if (!PassesGate())
        return false;

    prepareOutput();
    const ForeclosedAssets foreclosed = ForeclosedAssetsOf(*portfolio_);
    WritePortfolioReport(*portfolio_, portfolioElements_.assets, sections_);
    // Without a simulation summary_ stays empty, and so nothing is added to the CSV. The report
    // and the foreclosed figures must be done by now, because simulate() gives up the portfolio.
    if (kind_ == RunKind::Full && portfolio_->numAssets() > 0)
        simulate(foreclosed);
    // An error filed while the results were worked out makes them as meaningless as one in the input.
    return PassesGate() && writeDocument() && appendSummary();
}

bool Run::parseInput()
{
    root_ = handler_.ParseCleanRoot(files_.inputPath());
    return root_ != nullptr;
}

void Run::deleteOldResults()
{
    const TimedPhase phase("%M %I TIMECHECK Delete Output Data : %f\n");
    // Until here deal_ has no root to index, so no step that looks up an element may come earlier.
    deal_ = ElementIndex(root_);
    DeleteOldResults(deal_);
}

void Run::loadDealTables()
{
    const TimedPhase phase("%M %I TIMECHECK Load Static Data : %f\n");
    // Filed, not thrown: the parameters and the portfolio are still read, and the gate stops the
    // run afterwards.
    if (!LoadStaticDataFromXml(deal_))
        FileGeneralError("[ GENERICCPP_ADAPTER ] Failed to load required static data from input XML file.");
}

void Run::loadParameters()
{
    const TimedPhase phase("%M %I TIMECHECK Load Simulation Parameters : %f\n");
    const DOMElement* para = deal_.first(tag::kParameters);
    if (para == nullptr)
        FileGeneralError("[ GENERICCPP_ADAPTER ] The element 'Para' is missing.");
    // Called even when the element is null; every key then counts as missing and gets its own
    // warning next to the error.
    LoadSimulationParameters(para);
}

void Run::createPortfolio()
{
    const TimedPhase phase("%M %I TIMECHECK Create Portfolio : %f\n");
    portfolioElements_ = FindPortfolioElements(deal_);
    portfolio_ = CreatePortfolioFromXml(portfolioElements_);
}

void Run::prepareOutput()
{
    // Comes before the report and the simulation, since both write into the elements that
    // sections_ points to.
    sections_ = ResetResultSections(*root_, deal_, kind_);
    StampRunParameters(deal_.single(tag::kParameters));
}

void Run::simulate(const ForeclosedAssets& foreclosed)
{
    SimulationPhase simulation(portfolio_, foreclosed, progress_);
    // The phase has read its own figures from the portfolio in its constructor, so this handle can
    // go before the long part starts. From here on portfolio_ is empty and must not be used in
    // execute().
    portfolio_.reset();
    summary_ = simulation.runAndWrite(sections_, files_.inputName);
}

bool Run::writeDocument() const
{
    const TimedPhase phase("%M %I TIMECHECK Write XML file : %f\n");
    return handler_.WriteDocument(*root_->getOwnerDocument(), files_.outputPath());
}

bool Run::appendSummary() const
{
    // Guarded separately, so that the log names this step. When it fails, the output document is
    // already written, but the run still counts as failed.
    return Guarded("appending to the CSV summary", [this] {
        AppendToFile(files_.summaryPath(), summary_);
        return true;
    });
}

/// What building a portfolio leaves behind in the process.
void ForgetDeal()
{
    ValidationManager::instance().ClearMessages();
    ClearFactorRegistry();
}

} // namespace

bool RunAdapter(const DealFiles& files, RunKind kind, VKVR_ProgressCallback progress)
{
    VKVR_LOG(LM_INFO, "%M %I<<<<<Started at: %s\n", LocalTimeString().c_str());
    const bool succeeded = Guarded("running '" + files.inputPath() + "'", [&] {
        // Cleared before the run as well as after it, so that the result does not depend on how an
        // earlier call ended.
        ForgetDeal();
        StaticDataManager::instance().Reload();
        return Run(files, kind, progress).execute();
    });
    VKVR_LOG(LM_INFO, "%M %I<<<<<Finished at: %s\n", LocalTimeString().c_str());
    // Stands outside the guarded work, so it also happens after a failed run, when the Run itself
    // is already gone.
    ClearStores();
    return succeeded;
}

void ClearStores()
{
    ForgetDeal();
    StaticDataManager::instance().RemoveAll();
}

} // namespace vkvr

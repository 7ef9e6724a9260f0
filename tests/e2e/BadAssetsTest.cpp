/*
 * Checks that a deal with a bad asset, date or index is refused as a whole and that the log says
 * what is wrong and where. dealWith puts the assets under test after a sound bond, and
 * expectRefusal runs the deal through both entry points. A refused run must leave neither an
 * output nor a summary file, so a test that also runs a good deal does so last.
 */
#include "support/DealText.h"
#include "support/ExportTest.h"

namespace vkvr::test {
namespace {

using namespace testing;

class BadAssetsTest : public ExportTest {
protected:
    /// A sound bond, then these assets.
    static std::string dealWith(const std::string& assets, const std::string& rest = {})
    {
        const std::string parameters = "<Para><AnalysisMode v='criteria'/><EvalDateCDO v='2025-01-01'/>"
                                       "<NumTrials v='100'/><NumThreads v='1'/></Para>";
        // The sound bond comes first, which is why the messages below speak of asset number 2.
        return DealOf(Bond("SOUND") + assets, parameters + Stresses() + rest);
    }

    /// Both kinds of run fail, write nothing, and log why.
    void expectRefusal(const std::string& deal, const Matcher<std::string>& cause)
    {
        for (const Export entry : {Export::RunSimulation, Export::CalculateStats}) {
            EXPECT_FALSE(run(entry, deal));
            EXPECT_THAT(log(), cause);
            EXPECT_FALSE(std::filesystem::exists(outputFile));
            EXPECT_FALSE(std::filesystem::exists(summaryFile));
        }
    }
};

TEST_F(BadAssetsTest, OneRunNamesEveryBadAssetAndWhy)
{
    // The reason must stand on the line right after the one that names the asset. The pattern
    // cannot run past that line, so a reason given for another asset does not count.
    const auto rejects = [](const std::string& id, const std::string& why) {
        return ContainsRegex("Rejected asset '" + id + "' [^\n]*\n[^\n]*" + why);
    };
    expectRefusal(dealWith(Bond("B1", "ParVal=") + Project("P2", "ISovR=zz") + SmeLoan("L3", "SMEDeld=-5")),
                  AllOf(rejects("B1", "Missing Data ASSET_NOTIONALS"),
                        rejects("P2", "Invalid Vireo Rating 'zz'"),
                        rejects("L3", "permissable bounds ASSET_DELINQUENCY_STATUS"),
                        Not(HasSubstr("Rejected asset 'SOUND'"))));
    // The same three assets without their bad values are accepted, so the refusal came from those
    // values alone.
    EXPECT_TRUE(simulate(dealWith(Bond("B1") + Project("P2") + SmeLoan("L3")))) << log();
}

TEST_F(BadAssetsTest, AMalformedDateNamesTheAssetTheKeyAndTheText)
{
    // The first date has the right form but names a day that does not exist. The text with a
    // percent sign must reach the log unchanged, so it cannot serve as a format string. A
    // collateral date names its item as well as the asset.
    const std::pair<std::string, const char*> cases[] = {
        {dealWith(Bond("X", "MatDate=2030-02-30")), "asset 'X' (Asst number 2): MatDate '2030-02-30'"},
        {dealWith(Project("X", "CBalDate=soon %s")), "asset 'X' (Asst number 2): CBalDate 'soon %s'"},
        {dealWith(SmeLoan("X", "", "<SMEClt>" + Collateral("K", "ValDate=31/12/2020") + "</SMEClt>")),
         "asset 'X' (Asst number 2): collateral item 'K': ValDate '31/12/2020'"},
        {dealWith("", "<InnerCDOs>" + InnerTranche(4, "MaturityDate=2030") + "</InnerCDOs>"),
         "tranche '4' (InnerCDO number 1): MaturityDate '2030'"},
    };
    for (const auto& [deal, cause] : cases)
        expectRefusal(deal, HasSubstr(cause));
}

TEST_F(BadAssetsTest, AnAbsurdIndexRefusesTheDeal)
{
    // An index is checked before it is used as a position: a table reaching this far would need
    // two thousand million entries.
    expectRefusal(dealWith(Bond("X", "", "<RRASp><Pair i='2000000000' v='0.5'/></RRASp>")),
                  HasSubstr("asset 'X' (Asst number 2): RRASp holds the index 2000000000"));

    const std::string schedule = "<AoSch><Pair i='2000000000' v='0.5'/></AoSch>";
    // The same schedule is tried on a bond and on a loan, and both must be rejected for their
    // amortisation term.
    for (const std::string& asset :
         {Bond("X", "", schedule), SmeLoan("X", "SMEAmM=LIN, SMEAmF=M, SMEIR=0", schedule)})
        expectRefusal(dealWith(asset), AllOf(HasSubstr("Rejected asset 'X'"), HasSubstr("Invalid Amo Term")));
}

} // namespace
} // namespace vkvr::test

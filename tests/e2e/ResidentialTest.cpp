// examples/residential.xml through the stand-in recovery engine, a real child process.

#include "e2e/SampleFormulas.h"
#include "support/ExportTest.h"

namespace vkvr::test {
namespace {

using namespace testing;
using namespace sample;

using ResidentialTest = ExportTest;

/// The market-value decline of dwellcore/declines.csv, which falls by the same step from scenario to
/// scenario.
struct Market {
    double atAAA;
    double step;

    double proceeds(double value, int level) const
    {
        const int scenario = std::min((level + 2) / 3, 5);
        return value * (1 - (atAAA - step * scenario));
    }
    Market prime() const { return {atAAA + 0.05, step}; }
};

constexpr Market kUnitedKingdom{0.45, 0.05};
constexpr Market kGermany{0.35, 0.04};
constexpr Market kSpain{0.60, 0.06};
constexpr Market kItaly{0.50, 0.05};
constexpr Market kFrance{0.45, 0.06};

/// Of the loans R01 to R06; amounts are in thousands.
std::vector<double> RecoveryRates(int level)
{
    const double shop = 100 * RecoveryRate(0.9 * 0.8, level);
    return {
        SmeRecoveryRate(500, kUnitedKingdom.prime().proceeds(500, level), 1.0, level),
        SmeRecoveryRate(400, std::min(kGermany.prime().proceeds(500, level), 300.0), 1.0, level),
        SmeRecoveryRate(300, kSpain.prime().proceeds(400, level) - 100, 0.9, level),
        SmeRecoveryRate(300, kSpain.prime().proceeds(200, level) + kSpain.proceeds(100, level), 0.9, level),
        SmeRecoveryRate(300, kItaly.prime().proceeds(200, level) + shop, 0.9, level),
        SmeRecoveryRate(200, kFrance.prime().proceeds(200, level), 1.0, level),
    };
}

TEST_F(ResidentialTest, RecoveriesFollowTheEnginesFormula)
{
    ASSERT_TRUE(calculateStats(Example("residential"))) << log();
    EXPECT_THAT(output().text("Para/DwellcoreVersion"), HasSubstr("stand-in"));

    const auto records = output().assetRecords();
    for (std::size_t field = 10; const int level : kRecordLevels) {
        std::vector<double> rates;
        for (const auto& record : records)
            rates.push_back(std::stod(record.at(field)));
        EXPECT_THAT(rates, Pointwise(DoubleNear(kPrinted), RecoveryRates(level))) << "level " << level;
        ++field;
    }
}

TEST_F(ResidentialTest, TheOutputFedBackInComesOutTheSame)
{
    const auto resultOf = [this](const std::string& deal) {
        EXPECT_TRUE(simulate(deal)) << log();
        return ReadText(outputFile);
    };
    // The balance date matters to an amortising loan, so losing it among those of the homes would show.
    std::string deal = Without(QuickExample("residential"), "TimeStamp");
    deal = Replaced(WithValue(deal, "CBalDate", "2023-01-01"), "<SMEClt>",
                    R"(<AoSch><Pair i="36" v="0.5"/><Pair i="84" v="0"/></AoSch><SMEClt>)");

    const std::string first = resultOf(deal);
    EXPECT_EQ(output().count("SMECltItem/CBalDate"), 7U);
    EXPECT_EQ(output().assetRecords().at(0).at(17), "37.000000") << "half after 13 months, half after 61";
    EXPECT_EQ(resultOf(first), first);
}

TEST_F(ResidentialTest, WithoutTheEngineTheLoansAreRefusedEvenAfterARunWithIt)
{
    ASSERT_TRUE(calculateStats(Example("residential"))) << log();
    std::filesystem::remove(outputFile);
    std::filesystem::remove(sandbox.home() / "Dwellcore/Dwellgrid");
    const auto expectRefusal = [this](const std::string& deal, const char* cause) {
        EXPECT_FALSE(calculateStats(deal));
        EXPECT_THAT(log(), AllOf(HasSubstr(cause), HasSubstr("Dwellcore Output empty"), HasSubstr("R01-1"),
                                 HasSubstr("R06-1")));
        EXPECT_FALSE(std::filesystem::exists(outputFile));
    };

    for (const std::string& absent : {std::string("nowhere"), std::string(300, 'x')})
        expectRefusal(WithValue(Example("residential"), "PathDwellcore", absent), "does not exist");

    std::filesystem::create_directory(sandbox.home() / "Dwellcore/Dwellgrid");
    std::filesystem::copy(VKVR_BINARY_DIR "/home/Dwellcore/Dwellgrid/xml",
                          sandbox.home() / "Dwellcore/Dwellgrid/xml");
    expectRefusal(Example("residential"), "DwellcoreEngine.exe");
}

} // namespace
} // namespace vkvr::test

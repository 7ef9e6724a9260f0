#include "ResiFixture.h"

#include <thread>

namespace vkvr::test {
namespace {

using namespace std::chrono_literals;
using namespace testing;

using ResiEngineFailure = ResiTest;

/// A killed process may take a moment to go, and stays listed, without a command line, until it is reaped.
bool EndsSoon(const std::string& processId)
{
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!ReadText("/proc/" + processId + "/cmdline").empty()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

TEST_F(ResiEngineFailure, WhatACrashedEngineWroteIsNotRead)
{
    replaceEngine("echo 1,12 > input_ITE_resultsAAA.csv; kill -KILL $$");
    EXPECT_THAT(analyse(loan(home("H", "italy"))), IsEmpty());
    EXPECT_THAT(log(), AllOf(HasSubstr("DwellcoreEngine.exe' was ended by signal 9"),
                             HasSubstr("TIMECHECK RMBS Read Output")));
}

TEST_F(ResiEngineFailure, AnExitStatusIsLoggedAndTheResultsAreRead)
{
    replaceEngine("echo 1,12 > input_ITE_resultsAAA.csv; exit 3");
    EXPECT_EQ(analyse(loan(home("H", "italy"))), (NameMapStrDouble{{"H", {{"AAA", 12}}}}));
    EXPECT_THAT(log(), HasSubstr("DwellcoreEngine.exe' ended with status 3"));
}

TEST_F(ResiEngineFailure, AMissingEngineIsLogged)
{
    std::filesystem::remove(executable);
    EXPECT_THAT(analyse(loan(home("H", "italy"))), IsEmpty());
    EXPECT_THAT(log(), ContainsRegex("country ITE: .*could not be started"));
}

TEST_F(ResiEngineFailure, AHangingEngineIsStoppedWithItsChildren)
{
    replaceEngine("echo 1,12 > input_ITE_resultsAAA.csv; sleep 100 & echo $$ $! > ids; wait");
    EXPECT_THAT(analyse(assets(loan(home("H", "italy"))), 1s), IsEmpty());
    EXPECT_THAT(log(), HasSubstr("did not end in time"));

    const std::string ids = Trim(ReadText(resultsFolder / "ids"));
    ASSERT_THAT(Split(ids, ' '), SizeIs(2));
    for (const std::string_view id : Split(ids, ' '))
        EXPECT_TRUE(EndsSoon(std::string(id)));
}

TEST_F(ResiEngineFailure, NonsenseInResultFilesRecoversNothingAndIsLogged)
{
    replaceEngine(R"(
        printf '1,nan\n2,inf\n' > input_ITE_resultsAAA.csv
        printf '1,1e999\n2,much\n' > input_ITE_resultsAA.csv
        printf '\0\377\n1\n2,\r\n3,500\n4294967297,500\n' > input_ITE_resultsA.csv
        mkfifo input_ITE_resultsBBB.csv)");
    const NameDoublePairs nothing{{"AAA", 0}, {"AA", 0}};

    // Item 3 is French, so the Italian files have no say on it.
    EXPECT_EQ(analyse(loan(home("H1", "italy") + home("H2", "italy") + home("H3", "france"))),
              (NameMapStrDouble{{"H1", nothing}, {"H2", nothing}}));
    EXPECT_THAT(log(), AllOf(HasSubstr("resultsAAA.csv' has no finite number for 2 item(s)"),
                             HasSubstr("resultsA.csv' has no line for 2 item(s)"),
                             HasSubstr("the first is collateral item 'H1' of asset 'L1'"),
                             HasSubstr("scenario BBB: cannot read"), HasSubstr("scenario B: cannot open")));
}

TEST_F(ResiEngineFailure, ResultLinesAreReadLenientlyAndTheLastHolds)
{
    std::string items;
    for (int number = 1; number <= 7; ++number)
        items += shop;
    replaceEngine(
        R"(printf 'Row,Net\r\n010,1\r\n0x0A, 2.5e1 EUR,7\r\n 9,3\r\n9,4' > input_ITE_resultsBB.csv)");

    EXPECT_EQ(analyse(loan(items + home("H8", "italy") + home("H9", "italy") + home("H10", "italy"))),
              (NameMapStrDouble{{"H8", {{"BB", 1}}}, {"H9", {{"BB", 4}}}, {"H10", {{"BB", 25}}}}));
}

} // namespace
} // namespace vkvr::test

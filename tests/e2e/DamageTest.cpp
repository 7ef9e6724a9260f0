/*
 * Damages the reference tables and puts extreme values into deals, then checks that the program
 * fails cleanly or writes finite numbers. survives runs one deal and checks whichever of the two
 * happened. expectNoticed first takes a sound run as its measure, then repeats it for each damaged
 * text of one table, and at the end puts the sound table back. The damage is done in the sandbox,
 * while the list of tables comes from the source tree. The last test changes single values in the
 * deal instead.
 */
#include "support/ExportTest.h"
#include "utils/Text.h"

#include <algorithm>
#include <regex>

namespace vkvr::test {
namespace {

using namespace testing;
namespace fs = std::filesystem;

/// Whatever is damaged, a call fails with an error and keeps the earlier output, or writes finite numbers.
class DamageTest : public ExportTest {
protected:
    // Returns whether the run succeeded, after checking what must hold in either case. The caller
    // decides whether success was the right answer.
    bool survives(Export entry, const std::string& deal)
    {
        // A known text in the output file shows whether a failed run has touched it.
        WriteText(outputFile, "earlier");
        const bool succeeded = run(entry, Without(deal, "TimeStamp"));
        const std::string written = ReadText(outputFile);
        if (succeeded) {
            // The closing character is part of the search, since "nan" alone would also be found
            // in a word such as "finance".
            for (const char* notANumber : {"nan\"", "nan#", "nan,", "inf\"", "inf#", "inf,"})
                EXPECT_EQ((written + summary()).find(notANumber), std::string::npos) << notANumber;
        } else {
            EXPECT_THAT(log(), HasSubstr("LM_ERROR"));
            EXPECT_EQ(written, "earlier");
        }
        return succeeded;
    }

    /// Without those of every run about emptying the store.
    std::ptrdiff_t warnings() const
    {
        const std::string text = log();
        return std::ranges::count_if(Split(text, '\n'), [](std::string_view line) {
            return line.starts_with("LM_WARNING") && line.find("removed static data") == line.npos;
        });
    }

    /// A damaged table may not change the output in silence, and the next call must be sound again. No text
    /// stands for no file.
    void expectNoticed(const fs::path& file, const std::vector<std::optional<std::string>>& damagedTexts)
    {
        const std::string name = file.filename().string();
        // Statistics do not read these tables, so damage to them would go unseen without a
        // simulation.
        const bool onlySimulationReadsIt =
            name.starts_with("CFM_INPUTS") || name.starts_with("CORPORATE_CONF");
        const Export entry = onlySimulationReadsIt ? Export::RunSimulation : Export::CalculateStats;
        const std::string deal = QuickExample(onlySimulationReadsIt ? "corporate" : "mixed");
        // Everything later is measured against this run, so the test stops here if it fails.
        ASSERT_TRUE(survives(entry, deal)) << log();
        const std::string soundTable = ReadText(file);
        const std::string soundOutput = ReadText(outputFile);
        const auto soundWarnings = warnings();

        for (int number = 0; const auto& text : damagedTexts) {
            SCOPED_TRACE(name + ", damage " + std::to_string(number++));
            // The file goes first, so a damage without text leaves it missing and does not keep
            // the previous damage.
            fs::remove(file);
            if (text)
                WriteText(file, *text);
            if (survives(entry, deal)) {
                // A refused run is fine and was checked in survives. A run that succeeds must log
                // more warnings than the sound one or give exactly the same output.
                EXPECT_TRUE(warnings() > soundWarnings || ReadText(outputFile) == soundOutput);
            }
        }
        WriteText(file, soundTable);
        // The same text as at the start shows that nothing from the damaged tables is left behind
        // for later calls.
        EXPECT_TRUE(survives(entry, deal) && ReadText(outputFile) == soundOutput) << name;
    }
};

// Cuts each line at its first comma, so "a,1,2" becomes "a". A line without a comma stays whole,
// because find then returns npos and substr takes everything.
std::string FirstFieldsOnly(std::string_view table)
{
    std::string text;
    for (const std::string_view line : Split(table, '\n'))
        text.append(line.substr(0, line.find(','))).push_back('\n');
    return text;
}

std::vector<std::string> CsvTables()
{
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(SourcePath("StaticData/CSV")))
        names.push_back(file.path().stem().string());
    // A directory is listed in no fixed order; sorting keeps the order of the tests the same
    // everywhere.
    std::ranges::sort(names);
    return names;
}

class DamagedCsvTest : public DamageTest, public WithParamInterface<std::string> {};

TEST_P(DamagedCsvTest, IsNoticedWhenMissingEmptyShortOrOfAnotherType)
{
    const fs::path file = sandbox.home() / "StaticData/CSV" / (GetParam() + ".csv");
    const std::string sound = ReadText(file);
    const std::size_t firstLineEnd = sound.find('\n');
    // In turn: no file, an empty file, the type line alone, rows without their values, and the
    // rows under another type.
    expectNoticed(file, {std::nullopt, "", sound.substr(0, firstLineEnd), FirstFieldsOnly(sound),
                         "@STR_VECTOR" + sound.substr(firstLineEnd)});
}

// The table name becomes part of the test name, so file names may hold just letters, digits and
// underscores, and must differ from each other.
INSTANTIATE_TEST_SUITE_P(, DamagedCsvTest, ValuesIn(CsvTables()),
                         [](const auto& table) { return table.param; });

TEST_F(DamageTest, EachTableOfTheReferenceXmlIsNoticedWhenMissingEmptyOrWithoutValues)
{
    const fs::path file = sandbox.home() / "StaticData/XML/StaticData.xml";
    const std::string sound = ReadText(file);
    // Half the text ends somewhere in the middle, which leaves XML that is not well formed.
    std::vector<std::optional<std::string>> damaged{std::nullopt, "", sound.substr(0, sound.size() / 2)};
    // Matches opening tags but not closing ones, where a slash follows the bracket, so each table
    // is found once.
    const std::regex tableStart("<((CTbl|tbl)\\w+)>");
    for (std::sregex_iterator table(sound.begin(), sound.end(), tableStart), end; table != end; ++table) {
        const std::string name = table->str(1);
        const std::string without = Without(sound, name);
        // The text before the table is the same with and without it, so the old position still
        // marks the place where the emptied table goes back in.
        const auto position = static_cast<std::size_t>(table->position());
        damaged.emplace_back(without);
        // Each table is tried without rows and with one row that has a key but no value, besides
        // being left out.
        for (const char* rows : {"", "<CEL s='x'/>"})
            damaged.emplace_back(
                std::string(without).insert(position, Concat({"<", name, ">", rows, "</", name, ">"})));
    }
    // Three damages do not depend on the search, so a pattern that finds no table fails here
    // instead of passing with little tested.
    ASSERT_GT(damaged.size(), 3U);
    expectNoticed(file, damaged);
}

TEST_F(DamageTest, ExtremeNumbersAndDatesGiveFiniteResultsOrAnError)
{
    // The last field says whether the run must succeed. 1e308 is close to the largest double, so a
    // sum or product with it can overflow to infinity; 2147483647 is the largest 32-bit integer.
    // The year 10000 has one digit more than the date form allows.
    const struct {
        const char* example;
        const char* key;
        const char* value;
        bool accepted;
    } cases[] = {
        {"corporate", "ParVal", "1e308", false},
        {"corporate", "ParVal", "-0", true},
        {"corporate", "ParVal", "1e-308", true},
        {"corporate", "DetachmentPoint", "1e308", false},
        {"corporate", "CorrelStress", "1e308", false},
        {"corporate", "RRStress", "-1e308", false},
        {"corporate", "MatDate", "9999-12-31", true},
        {"corporate", "MatDate", "10000-01-01", false},
        {"corporate", "EvalDateCDO", "9999-12-31", false},
        {"corporate", "EvalDateCDO", "1400-01-01", true},
        {"sme", "MatDate", "9999-12-31", true},
        {"sme", "SMEDeld", "2147483647", true},
        {"sme", "SMEDeld", "-2147483647", false},
        {"sme", "Val", "1e308", true},
        {"sme", "SMEPDOneY", "-0", true},
    };
    for (const auto& [example, key, value, accepted] : cases) {
        SCOPED_TRACE(Concat({key, " = ", value}));
        // A value may be accepted or refused, but just as listed; survives also looks for
        // infinities in the results of the accepted ones.
        EXPECT_EQ(survives(Export::RunSimulation, WithValue(QuickExample(example), key, value)), accepted)
            << log();
    }
}

} // namespace
} // namespace vkvr::test

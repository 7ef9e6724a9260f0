#include "staticdata/StaticDataLoader.h"
#include "staticdata/StaticDataManager.h"
#include "support/EngineTest.h"
#include "validation/ValidationManager.h"

namespace vkvr {
namespace {

using test::WriteText;
using testing::HasSubstr;

class CsvLoader : public test::EngineTest {
protected:
    template <class T>
    static void expectTable(const std::string& content, const T& expected)
    {
        WriteText("csv/table.csv", content);
        EXPECT_TRUE(StaticDataLoader::LoadFile(".\\csv\\", "table.csv"));
        EXPECT_EQ(StaticDataManager::instance().GetStaticData<T>("TABLE"), expected) << content.substr(0, 80);
    }
};

TEST_F(CsvLoader, EachTagHasItsRowFormAndTheFirstLineOfAKeyWins)
{
    expectTable<NameDoublePairs>("@NAME_DOUBLE_PAIRS,title\n A ,1,9\na,2\nkey only\n\nb, ,1\n",
                                 {{"a", 1}, {"b", 0}});
    expectTable<NameStringPairs>("@NAME_STRING_PAIRS\r\nDE,Germany\r\n//x,y\r\n@x,y\r\n",
                                 {{"de", "germany"}});
    expectTable<NameVecDoublePairs>("@NAME_VEC_DOUBLE_PAIRS\n,a,,1,2,\nb\n", {{"a", {1, 2}}, {"b", {}}});
    expectTable<IntVecDoublePairs>("@INT_VEC_DOUBLE_PAIRS\n12.7,1,2\nx,3\n", {{12, {1, 2}}, {0, {3}}});
    expectTable<DblVecDoublePairs>("@DBL_VEC_DOUBLE_PAIRS\n0.5,1\n.50,2\n", {{0.5, {1}}});
    expectTable<Double2DArray>("@DOUBLE_2D_ARRAY\r\n1, ,2\r\n\r\n3\r\n", {{1, 0, 2}, {}, {3}});
    expectTable<DoubleVector>("@DOUBLE_VECTOR\n1.5,2.5\n3%\n", {1.5, 3});
    expectTable<StrVector>("@STR_VECTOR\nB,c\n //a\n", {"b", "//a"});
    expectTable<NameMapStrDouble>("@NAME_MAP_STR_DOUBLE\nS , X ,1\ns,y,2\ns,x,3\nt,x\n",
                                  {{"s", {{"x", 1}, {"y", 2}}}});
    expectTable<NameMapIntDouble>("@NAME_MAP_INT_DOUBLE\nsme,30,1\nsme,30,2\n", {{"sme", {{30, 1}}}});
}

TEST_F(CsvLoader, LongAndUnterminatedLinesAreRead)
{
    std::string longLine;
    for (int i = 0; i < 5000; ++i)
        longLine += "0.5,";
    expectTable<Double2DArray>("@DOUBLE_2D_ARRAY\n" + longLine + "\n1\n2",
                               {DoubleVector(5000, 0.5), {1}, {2}});
}

TEST_F(CsvLoader, AFieldThatIsNoNumberIsZeroWithAWarning)
{
    expectTable<Double2DArray>("@DOUBLE_2D_ARRAY\n1\nnan,inf,n/a\n", {{1}, {0, 0, 0}});
    EXPECT_THAT(log(), HasSubstr("table.csv, line 3: a field that is no number"));
    EXPECT_TRUE(ValidationManager::instance().IsValid());
}

TEST_F(CsvLoader, AnUnknownTagWarnsAndAMissingTagIsAnError)
{
    WriteText("lower.csv", "@double_vector,x\n1\n");
    EXPECT_FALSE(StaticDataLoader::LoadFile(".", "lower.csv"));
    EXPECT_THAT(log(), HasSubstr("No Handler for file lower.csv, type == @double_vector."));
    EXPECT_TRUE(ValidationManager::instance().IsValid());

    WriteText("empty.csv", "");
    WriteText("untagged.csv", "1,2\n");
    for (const std::string file : {"empty.csv", "untagged.csv", "missing.csv"}) {
        EXPECT_FALSE(StaticDataLoader::LoadFile(".", file));
        EXPECT_THAT(log(), HasSubstr("Unable to identify static data type from " + file + "."));
    }
    EXPECT_FALSE(ValidationManager::instance().IsValid());
}

TEST_F(CsvLoader, OnlyFilesEndingInExactlyCsvAreLoaded)
{
    for (const char* file : {"a.csv", "b.CSV", "c.csv.bak", "d.e.csv", "csv"})
        WriteText(file, "@DOUBLE_VECTOR\n");
    EXPECT_EQ(StaticDataLoader::LoadDir("."), 1U);
    EXPECT_TRUE(StaticDataManager::instance().Has("A"));
}

TEST_F(CsvLoader, EachDirectoryGivesItsOwnTables)
{
    WriteText("one/t.csv", "@DOUBLE_VECTOR\n1\n");
    WriteText("two/t.csv", "@DOUBLE_VECTOR\n2\n");
    // The same relative directory seen from another working directory, as from another home, is another one.
    const std::tuple<const char*, const char*, double> loads[] = {
        {".", ".\\one\\", 1}, {".", ".\\two\\", 2}, {"one", ".", 1}, {"two", ".", 2}, {".", ".\\one\\", 1}};
    const std::filesystem::path work = std::filesystem::current_path();
    for (const auto& [folder, directory, value] : loads) {
        std::filesystem::current_path(work / folder);
        StaticDataLoader::LoadDir(directory);
        EXPECT_EQ(StaticDataManager::instance().GetStaticData<DoubleVector>("T"), DoubleVector{value})
            << folder << " " << directory;
    }
    std::filesystem::current_path(work);
}

} // namespace
} // namespace vkvr

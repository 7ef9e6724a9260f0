#pragma once

#include "VireoKVR.h"
#include "support/Library.h"
#include "support/Sandbox.h"
#include "support/XmlFile.h"

#include <gmock/gmock.h>

namespace vkvr::test {

enum class Export { RunSimulation, CalculateStats, PfRunSimulation, PfCalculateStats };

/// The three strings of a call, in the form that the exports take them.
class FileArguments {
public:
    FileArguments(std::string dir, std::string inputName, std::string outputName);
    FileArguments(const FileArguments&) = delete;
    FileArguments& operator=(const FileArguments&) = delete;

    char** dir() { return &pointers_[0]; }
    char** inputName() { return &pointers_[1]; }
    char** outputName() { return &pointers_[2]; }

private:
    std::array<std::string, 3> texts_;
    std::array<char*, 3> pointers_;
};

/// For tests through the exports. Each loads a copy of the library of its own, so it starts with the run
/// settings of a new process. The test program holds yet another copy of the code: a singleton that a test
/// touches directly is not the library's.
class ExportTest : public testing::Test {
protected:
    ExportTest();

    /// Writes the deal to inputFile and calls the export. True when the run succeeded, which for an export
    /// without a result is read from the summary: only a successful run creates it.
    bool run(Export entry, std::string_view deal, VKVR_ProgressCallback progress = nullptr);
    bool simulate(std::string_view deal, VKVR_ProgressCallback progress = nullptr);
    bool calculateStats(std::string_view deal);

    /// The log of the last call.
    std::string log() const { return ReadText(sandbox.home() / "work/VireoKVR_New.log"); }
    std::string summary() const { return ReadText(summaryFile); }
    XmlFile output() const { return XmlFile(outputFile); }

    Sandbox sandbox;
    const std::filesystem::path inputFile = sandbox.home() / "deal.xml";
    const std::filesystem::path outputFile = sandbox.home() / "result.xml";
    const std::filesystem::path summaryFile = sandbox.home() / "aResult.csv";
    /// Names the three files above.
    FileArguments arguments{sandbox.home().string() + "/", "deal", "result"};
    Library library;
};

/// The names of the examples, without ".xml", in order.
std::vector<std::string> ExampleNames();

/// The text of examples/<name>.xml.
std::string Example(std::string_view name);

/// The deal with the first key of that name given another value. Throws when it has none.
std::string WithValue(std::string deal, std::string_view key, std::string_view value);

/// The deal without the first element of that name and what it holds. Throws when it has none.
std::string Without(std::string deal, std::string_view name);

/// The example with few trials, for a test that does not depend on the simulation's accuracy.
std::string QuickExample(std::string_view name);

} // namespace vkvr::test

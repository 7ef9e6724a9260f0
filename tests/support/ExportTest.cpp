/*
 * Runs the library's exports on a deal text and reports whether they succeeded. The fixture loads
 * a private copy of the library, and run() writes the input file, picks the export and judges its
 * outcome. The free functions supply example deals and edit them as plain text, without parsing
 * the XML.
 */
#include "support/ExportTest.h"

#include "utils/Text.h"

#include <algorithm>

namespace vkvr::test {
namespace {

namespace fs = std::filesystem;

// dlopen returns the library already loaded when it is given the same file again, so only a
// separate file brings separate globals.
fs::path CopyLibraryInto(const fs::path& folder)
{
    fs::path copy = folder / Library::BuiltFile().filename();
    fs::copy_file(Library::BuiltFile(), copy);
    return copy;
}

} // namespace

// The pointers lead into the buffers of texts_, which is declared first and so is ready here. A
// copied object would still point into the original, hence the deleted copy operations.
FileArguments::FileArguments(std::string dir, std::string inputName, std::string outputName)
    : texts_{std::move(dir), std::move(inputName), std::move(outputName)}, pointers_{texts_[0].data(),
                                                                                     texts_[1].data(),
                                                                                     texts_[2].data()}
{}

// The sandbox is declared before the library, so its folder exists for the copy and is removed
// only after the library is unloaded.
ExportTest::ExportTest() : library(CopyLibraryInto(sandbox.home()))
{
    // Only a link is made, and removing the sandbox deletes the link but not the folder it leads
    // to.
    fs::create_directory(sandbox.home() / "Dwellcore");
    fs::create_directory_symlink(VKVR_BINARY_DIR "/home/Dwellcore/Dwellgrid",
                                 sandbox.home() / "Dwellcore/Dwellgrid");
}

bool ExportTest::run(Export entry, std::string_view deal, VKVR_ProgressCallback progress)
{
    WriteText(inputFile, deal);
    const auto call = [&](auto function) {
        return function(arguments.dir(), arguments.inputName(), arguments.outputName(), progress);
    };
    // Deletes the summary of an earlier call first; otherwise a failed second run would find it
    // and count as a success.
    const auto createsSummary = [&](auto function) {
        fs::remove(summaryFile);
        call(function);
        return fs::exists(summaryFile);
    };
    switch (entry) {
    case Export::RunSimulation: return call(VKVR_EXPORT_OF(library, VKVR_RunSimulation));
    case Export::CalculateStats: return createsSummary(VKVR_EXPORT_OF(library, VKVR_CalculateStats));
    case Export::PfRunSimulation: return createsSummary(VKVR_EXPORT_OF(library, VKVRPF_RunSimulation));
    case Export::PfCalculateStats: return createsSummary(VKVR_EXPORT_OF(library, VKVRPF_CalculateStats));
    }
    throw std::invalid_argument("no such export");
}

bool ExportTest::simulate(std::string_view deal, VKVR_ProgressCallback progress)
{
    return run(Export::RunSimulation, deal, progress);
}

bool ExportTest::calculateStats(std::string_view deal)
{
    return run(Export::CalculateStats, deal);
}

std::vector<std::string> ExampleNames()
{
    std::vector<std::string> names;
    // Skips result files: "a.out.xml" has the stem "a.out", whose own extension is ".out".
    for (const auto& file : fs::directory_iterator(SourcePath("examples")))
        if (file.path().extension() == ".xml" && file.path().stem().extension() != ".out")
            names.push_back(file.path().stem().string());
    // A directory is listed in no particular order.
    std::ranges::sort(names);
    return names;
}

std::string Example(std::string_view name)
{
    return ReadText(SourcePath(Concat({"examples/", name, ".xml"})));
}

std::string WithValue(std::string deal, std::string_view key, std::string_view value)
{
    constexpr std::string_view kValueStart = " v=\"";
    // The blank after the key keeps "Num" from matching "NumTrials".
    const std::size_t element = deal.find(Concat({"<", key, " "}));
    if (element == std::string::npos)
        throw std::invalid_argument(Concat({"the deal has no '", key, "'"}));
    // Replaces what lies between the quotes. The element must have a "v" attribute, since the
    // search would run on into the next one.
    const std::size_t start = deal.find(kValueStart, element) + kValueStart.size();
    return deal.replace(start, deal.find('"', start) - start, value);
}

std::string Without(std::string deal, std::string_view name)
{
    // Finds the tag with or without attributes. npos is the largest value, so min picks the form
    // that exists and yields npos only if both are missing.
    const std::size_t start =
        std::min(deal.find(Concat({"<", name, " "})), deal.find(Concat({"<", name, ">"})));
    if (start == std::string::npos)
        throw std::invalid_argument(Concat({"the deal has no '", name, "'"}));
    // A slash before the bracket means the element closes itself; otherwise the cut extends to the
    // first closing tag of that name, so the element must not contain another like it.
    std::size_t last = deal.find('>', start);
    if (deal[last - 1] != '/')
        last = deal.find('>', deal.find(Concat({"</", name, ">"}), start));
    return deal.erase(start, last + 1 - start);
}

std::string QuickExample(std::string_view name)
{
    return WithValue(Example(name), "NumTrials", "1000");
}

} // namespace vkvr::test

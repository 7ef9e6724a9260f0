/*
 * Builds a temporary folder of links to the home, moves the process into a work folder inside it
 * and afterwards copies the log and the summary out. If the constructor fails halfway, root_ is
 * already complete, so its destructor still restores the working directory and removes the folder.
 * Failed writes are thrown, while failed clean-up is ignored.
 */
#include "RunFolder.h"

#include "Interrupt.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace vireo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLogName = "VireoKVR_New.log";
constexpr const char* kSummaryName = "aResult.csv";
constexpr const char* kEngineInstallation = "Dwellgrid";

/// A recovery engine's folder is not linked as a whole, because every run writes its results there.
void LinkEntries(const fs::path& home, const fs::path& standIn)
{
    for (const fs::path& entry : fs::directory_iterator(home)) {
        const fs::path link = standIn / entry.filename();
        // With the error code, an entry that cannot be examined does not throw but is linked
        // whole.
        if (std::error_code unreadable; fs::is_directory(entry / kEngineInstallation, unreadable)) {
            fs::create_directory(link);
            fs::create_directory_symlink(entry / kEngineInstallation, link / kEngineInstallation);
        } else {
            fs::create_symlink(entry, link);
        }
    }
}

std::optional<std::string> Read(const fs::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

void Write(const fs::path& path, std::ios::openmode mode, const std::string& text)
{
    std::ofstream file(path, mode | std::ios::binary);
    file << text;
    // Closing flushes the buffer, so that a disk that fills up at the last moment is still noticed
    // below.
    file.close();
    if (!file)
        throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());
}

} // namespace

RunFolder::TemporaryFolder::TemporaryFolder()
{
    // No Ctrl-C may fall between making the folder and naming it for removal.
    const interrupt::Shield whole;
    // Absolute, because the working directory changes later. The call below replaces the six X's
    // in place.
    std::string pattern = fs::absolute(fs::temp_directory_path() / "vireo-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    path = pattern;
    interrupt::SetTemporaryFolder(path);
}

RunFolder::TemporaryFolder::~TemporaryFolder()
{
    const interrupt::Shield whole;
    std::error_code ignored;
    // The process leaves the folder before it is removed. Nothing may throw in a destructor, hence
    // the error codes. The removal deletes the links, not what they point to.
    fs::current_path(previousDirectory, ignored);
    fs::remove_all(path, ignored);
    interrupt::SetTemporaryFolder({});
}

RunFolder::RunFolder(const fs::path& home, const fs::path& deal)
    : work_(root_.path / ".vireo-work"), dealName_(deal.stem().string())
{
    LinkEntries(home, root_.path);
    // The work folder lies one level below the links, which is what makes "../StaticData" resolve.
    fs::create_directory(work_);
    fs::create_symlink(deal, work_ / (dealName_ + ".xml"));
    fs::current_path(work_);
}

std::string RunFolder::log() const
{
    return Read(work_ / kLogName).value_or("");
}

std::optional<std::string> RunFolder::summary() const
{
    return Read(work_ / kSummaryName);
}

fs::path RunFolder::deliverTo(const fs::path& folder) const
{
    // Without a summary, as after a failed run, the folder's own is left untouched.
    if (const auto text = summary())
        Write(folder / kSummaryName, std::ios::app, *text);

    // Renamed into place: of two runs that end at once, one leaves its whole log.
    const fs::path draft = (folder / root_.path.filename()).concat(".tmp");
    try {
        Write(draft, std::ios::trunc, log());
        fs::rename(draft, folder / kLogName);
    } catch (const std::system_error& failure) {
        std::error_code ignored;
        fs::remove(draft, ignored);
        // Thrown anew to name the log instead of the draft.
        throw std::system_error(failure.code(), "cannot write " + (folder / kLogName).string());
    }
    return folder / kLogName;
}

} // namespace vireo

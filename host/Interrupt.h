#pragma once

#include <filesystem>
#include <mutex>

/// Ctrl-C. The first asks the run to stop early; the second ends the program at once with the interrupt's
/// status, and still removes the run's temporary folder.
namespace vireo::interrupt {

/// Listens from now on, for the rest of the program.
void Catch();

/// True once Ctrl-C was pressed.
bool Requested();

/// While one lives, a second Ctrl-C waits for it to end, so that what it guards happens whole or not at all.
class Shield {
public:
    Shield();
    ~Shield();
    Shield(const Shield&) = delete;
    Shield& operator=(const Shield&) = delete;

private:
    std::unique_lock<std::recursive_mutex> lock_;
};

/// The folder that a second Ctrl-C removes; an empty path for none. Under the same Shield as the folder's
/// creation or removal, so that no Ctrl-C falls between the two.
void SetTemporaryFolder(const std::filesystem::path& folder);

} // namespace vireo::interrupt

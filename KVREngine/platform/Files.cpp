/*
 * Reads, lists, appends to and replaces files through POSIX calls, turning failed calls into
 * exceptions that carry the error code and the path. FileDescriptor owns an open file and
 * completes partial writes; reading, appending and replacing build on it. A replacement goes
 * through AtomicFile: it resolves the target, fills a draft in the same directory and renames the
 * draft over the target on commit. Without a successful commit the draft is removed.
 */
#include "platform/Files.h"

#include "platform/SecureRandom.h"

#include <ace/Dirent.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vkvr {
namespace {

constexpr std::size_t kWriteChunk = std::size_t{1} << 18;
constexpr mode_t kCreationMode = 0666;
constexpr mode_t kPermissionBits = 0777;

// The default argument reads errno at the call, so call this directly after the function that
// failed, before anything else can change errno.
[[noreturn]] void Fail(const char* action, const std::string& path, int error = errno)
{
    throw std::system_error(error, std::generic_category(),
                            std::string("cannot ") + action + " '" + path + "'");
}

struct stat StatusOf(const FileDescriptor& file)
{
    struct stat status {};
    if (fstat(file.get(), &status) != 0)
        Fail("examine", file.path());
    return status;
}

void RequireRegular(const struct stat& status, const char* action, const std::string& path)
{
    if (!S_ISREG(status.st_mode))
        Fail(action, path, S_ISDIR(status.st_mode) ? EISDIR : EINVAL);
}

/// The file that writing to the path would change. A rename asks for less than a write does: it would replace
/// a symbolic link, a device or a read-only file.
std::string ReplaceableTarget(const std::string& path)
{
    struct stat status {};
    // A path that cannot be examined is used as given, which lets a new file be created; other
    // obstacles show when the draft is opened.
    if (stat(path.c_str(), &status) != 0)
        return path;
    RequireRegular(status, "replace", path);
    if (access(path.c_str(), W_OK) != 0)
        Fail("replace", path);
    // Resolving links here puts the draft beside the real file, so the rename changes that file
    // and leaves the link in place.
    return std::filesystem::canonical(path).string();
}

/// A failure names the target, since the draft's name means nothing to the user.
FileDescriptor CreateDraftBeside(const std::string& target)
{
    const std::string name = ".vkvr-" + std::to_string(SecureRandomSeed()) + ".tmp";
    try {
        // O_EXCL makes a name that is already taken an error instead of opening somebody else's
        // file.
        return {std::filesystem::path(target).replace_filename(name).string(), O_WRONLY | O_CREAT | O_EXCL};
    } catch (const std::system_error& failure) {
        Fail("create a file beside", target, failure.code().value());
    }
}

} // namespace

std::string NativePath(std::string_view path)
{
    std::string native(path);
    std::ranges::replace(native, '\\', '/');
    return native;
}

bool PathExists(const std::string& path)
{
    if (access(path.c_str(), F_OK) == 0)
        return true;
    // These three errors prove that nothing has this name; ENOTDIR means that a parent in the path
    // is not a directory.
    if (errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG)
        Fail("examine", path);
    return false;
}

std::vector<std::string> ListDirectory(const std::string& path)
{
    std::vector<std::string> names;
    ACE_Dirent directory;
    if (directory.open(path.c_str()) == 0)
        while (const ACE_DIRENT* entry = directory.read())
            names.emplace_back(entry->d_name);
    std::ranges::sort(names);
    return names;
}

std::string ReadFile(const std::string& path)
{
    const FileDescriptor file(path, O_RDONLY);
    const struct stat status = StatusOf(file);
    RequireRegular(status, "read", path);

    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t filled = 0;
    // One read may deliver less than asked for. A count of 0 before the expected size means that
    // the file has shrunk, and the string is then cut to what was read.
    while (filled < content.size()) {
        const ssize_t count = read(file.get(), content.data() + filled, content.size() - filled);
        if (count == 0)
            break;
        if (count > 0)
            filled += static_cast<std::size_t>(count);
        else if (errno != EINTR)
            Fail("read", path);
    }
    content.resize(filled);
    return content;
}

void AppendToFile(const std::string& path, std::string_view text)
{
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    // Taken before writing, for the way back: if a 100-byte file has grown to 130 when the write
    // fails, it is cut to 100 again.
    const off_t length = StatusOf(file).st_size;
    try {
        file.write(text);
    } catch (const std::system_error&) {
        // The result is ignored so that the caller gets the original write error.
        [[maybe_unused]] const int bestEffort = ftruncate(file.get(), length);
        throw;
    }
}

void ReplaceFile(const std::string& path, std::string_view text)
{
    // If writing or committing throws, the destructor removes the draft.
    AtomicFile file(path);
    file.write(text);
    file.commit();
}

// O_NONBLOCK: opening a pipe that nobody serves must fail, not wait.
FileDescriptor::FileDescriptor(std::string path, int flags)
    : path_(std::move(path)), descriptor_(open(path_.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kCreationMode))
{
    // Throwing from the constructor means that the destructor does not run, so no invalid
    // descriptor is closed.
    if (descriptor_ < 0)
        Fail("open", path_);
}

FileDescriptor::~FileDescriptor()
{
    close(descriptor_);
}

void FileDescriptor::write(std::string_view bytes) const
{
    // If 600 of 1000 bytes are taken, the next round offers the remaining 400. An interrupted call
    // is repeated.
    while (!bytes.empty()) {
        const ssize_t count = ::write(descriptor_, bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(count));
        else if (errno != EINTR)
            Fail("write", path_);
    }
}

AtomicFile::AtomicFile(const std::string& path)
    : target_(ReplaceableTarget(path)), draft_(CreateDraftBeside(target_))
{
    // The draft was created with default permissions; it takes over those of the file it will
    // replace, if there is one.
    if (struct stat old{}; stat(target_.c_str(), &old) == 0)
        fchmod(draft_.get(), old.st_mode & kPermissionBits);
}

AtomicFile::~AtomicFile()
{
    if (!committed_)
        unlink(draft_.path().c_str());
}

void AtomicFile::write(std::string_view bytes)
{
    pending_ += bytes;
    // Small pieces are gathered until at least 256 KiB are pending, which saves system calls. The
    // rest waits for commit().
    if (pending_.size() >= kWriteChunk) {
        draft_.write(pending_);
        pending_.clear();
    }
}

void AtomicFile::commit()
{
    draft_.write(pending_);
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on incomplete content.
    if (fdatasync(draft_.get()) != 0 || rename(draft_.path().c_str(), target_.c_str()) != 0)
        Fail("replace", target_);
    // Set only after the rename, so that a failure above still lets the destructor delete the
    // draft.
    committed_ = true;
}

} // namespace vkvr

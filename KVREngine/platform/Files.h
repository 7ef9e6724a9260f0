#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Paths are UTF-8 and name files, never URLs. Every failure is a std::system_error that names the path.
namespace vkvr {

/// The path with each backslash turned into this platform's separator.
std::string NativePath(std::string_view path);

/// A path too long for the file system names nothing. Throws when there is no telling, as for lack of access.
bool PathExists(const std::string& path);

/// The names in a directory, "." and ".." included, in byte order; none if it cannot be listed.
std::vector<std::string> ListDirectory(const std::string& path);

/// The whole content of a regular file.
std::string ReadFile(const std::string& path);

/// Appends the text, creating the file if need be. After a failure the file is as long as it was.
void AppendToFile(const std::string& path, std::string_view text);

/// Replaces the file's content in one step.
void ReplaceFile(const std::string& path, std::string_view text);

/// An open file, closed with the object.
class FileDescriptor {
public:
    /// Flags as for open(2).
    FileDescriptor(std::string path, int flags);
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return descriptor_; }
    const std::string& path() const { return path_; }
    void write(std::string_view bytes) const;

private:
    std::string path_;
    int descriptor_;
};

/// The next content of a file, written beside it and renamed over it by commit(). Until then the old file is
/// untouched, whatever happens to the disk or the process.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void write(std::string_view bytes);
    void commit();

private:
    std::string target_;
    FileDescriptor draft_;
    std::string pending_;
    bool committed_ = false;
};

} // namespace vkvr

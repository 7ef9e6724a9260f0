#pragma once

#include <string>

namespace vkvr {

/// Reads CSV reference files into the store. A file's name is its table's name, and its first line starts
/// with a tag such as "@NAME_DOUBLE_PAIRS" that gives the table's type. Backslashes in a directory are
/// separators.
class StaticDataLoader {
public:
    /// Loads every "*.csv" and returns how many there were.
    static unsigned LoadDir(const std::string& directory);

    /// True when a table was registered; otherwise a message has been filed.
    static bool LoadFile(const std::string& directory, const std::string& fileName);

    /// Up to the first ".", in upper case.
    static std::string TableNameFromFile(const std::string& fileName);
};

} // namespace vkvr

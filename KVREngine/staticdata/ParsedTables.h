#pragma once

#include "staticdata/ParsedFile.h"
#include "utils/TableTypes.h"

#include <string>
#include <string_view>

namespace vkvr {

/// The reference files of one directory as they were last parsed. Every call of the library reloads the
/// reference data, and parsing it was more than half the cost of a statistics call (8 of 14 ms for the
/// corporate example in a release build, more under the sanitizers); a file whose bytes are exactly those
/// parsed before is applied from here. The whole content is compared, never size or time: a table may be
/// rewritten within one tick of the file clock. Holds the files of the directory used last only. Not for
/// worker threads, like the store.
class ParsedTables {
public:
    /// Null unless the file was parsed from exactly this content.
    const ParsedFile* find(const std::string& directory, const std::string& fileName,
                           std::string_view content) const;

    /// Keeps a fresh parse when the file has none kept, or when the same content was offered the time
    /// before. A file that is changed for one call, as by a fuzzer that rewrites a table and then puts it
    /// back, leaves the parse kept before in place for its return. Forgets other directories.
    void offer(const std::string& directory, const std::string& fileName, std::string_view content,
               ParsedFile parsed);

    /// Forgets other directories, and the files of this one that are not named.
    void keepOnly(const std::string& directory, const StrVector& fileNames);

private:
    struct Entry {
        std::string content;
        ParsedFile parsed;
        /// That of the content offered last and not kept; 0 for none.
        std::size_t offeredHash = 0;
    };

    void enter(const std::string& directory);

    std::string directory_;
    NameMap<Entry> files_;
};

} // namespace vkvr

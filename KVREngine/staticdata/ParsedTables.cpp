/*
 * Keeps one parse per file name for a single directory and hands it out while the content is
 * unchanged. Both offer() and keepOnly() first pass through enter(), which drops everything on a
 * change of directory, whereas find() changes nothing.
 */
#include "staticdata/ParsedTables.h"

#include <algorithm>
#include <functional>

namespace vkvr {

const ParsedFile* ParsedTables::find(const std::string& directory, const std::string& fileName,
                                     std::string_view content) const
{
    if (directory != directory_)
        return nullptr;
    const auto entry = files_.find(fileName);
    // The pointer leads into `files_`, so it must be used before the next offer() or keepOnly().
    return entry != files_.end() && entry->second.content == content ? &entry->second.parsed : nullptr;
}

void ParsedTables::offer(const std::string& directory, const std::string& fileName, std::string_view content,
                         ParsedFile parsed)
{
    enter(directory);
    const std::size_t hash = std::hash<std::string_view>{}(content);
    const auto [entry, isNew] = files_.try_emplace(fileName);
    // With A kept, a first offer of B only notes B's hash and A stays. A second offer of B, with
    // no other content offered between, replaces A and resets the hash to 0.
    if (isNew || entry->second.offeredHash == hash)
        entry->second = {std::string(content), std::move(parsed)};
    else
        entry->second.offeredHash = hash;
}

void ParsedTables::keepOnly(const std::string& directory, const StrVector& fileNames)
{
    enter(directory);
    std::erase_if(files_, [&](const auto& file) {
        return std::ranges::find(fileNames, file.first) == fileNames.end();
    });
}

void ParsedTables::enter(const std::string& directory)
{
    if (directory == directory_)
        return;
    files_.clear();
    directory_ = directory;
}

} // namespace vkvr

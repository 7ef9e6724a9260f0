#include "staticdata/ParsedTables.h"

#include <algorithm>

namespace vkvr {

const ParsedFile* ParsedTables::find(const std::string& directory, const std::string& fileName,
                                     std::string_view content) const
{
    if (directory != directory_)
        return nullptr;
    const auto entry = files_.find(fileName);
    return entry != files_.end() && entry->second.content == content ? &entry->second.parsed : nullptr;
}

const ParsedFile& ParsedTables::keep(const std::string& directory, const std::string& fileName,
                                     std::string content, ParsedFile parsed)
{
    enter(directory);
    Entry& entry = files_[fileName];
    entry = {std::move(content), std::move(parsed)};
    return entry.parsed;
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

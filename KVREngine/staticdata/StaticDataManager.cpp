/*
 * Holds the reference tables by name and fills them from the CSV directory and one XML file.
 * Reload settles both directories, empties the store and loads the CSV files before the XML file,
 * since add() lets the later table replace the earlier one. Additions go through add() and
 * removals through Remove(), which keeps the log complete. LoadXMLFile parses only when no parse
 * of the same content is kept.
 */
#include "staticdata/StaticDataManager.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "staticdata/ParsedTables.h"
#include "staticdata/StaticDataLoader.h"
#include "staticdata/XmlTables.h"
#include "utils/LookupResult.h"
#include "utils/SimulationConfiguration.h"
#include "utils/Text.h"
#include "validation/ValidationManager.h"
#include "xml/XmlHandler.h"

#include <optional>
#include <system_error>

namespace vkvr {
namespace {

// The default path and the messages for one kind of directory, so that CheckDirectory can serve
// both. `succeededFormat` is a log format that takes the number of entries as its one argument.
struct ReferenceDirectory {
    const char* path;
    const char* unreadable;
    const char* onlyItself;
    const char* succeededFormat;
};

constexpr ReferenceDirectory kCsvDirectory{
    "..\\StaticData\\CSV\\", "[ STATIC DATA MANAGER ]  read CSV directory failed to read anything.",
    "[ STATIC DATA MANAGER ]  read CSV directory failed, only matched directory name.",
    "%M %I(%t) [ STATIC DATA MANAGER ]  read CSV directory succeeded, read %d entries\n"};

constexpr ReferenceDirectory kXmlDirectory{
    "..\\StaticData\\XML\\", "[ STATIC DATA MANAGER ]  read XML directory failed to read anything.",
    "[ STATIC DATA MANAGER ]  read XML directory failed, only matched directory name.",
    "%M %I(%t) [ STATIC DATA MANAGER ]  read XML directory succeeded, read %d entries\n"};

/// "." and ".." count, so even an empty directory passes.
bool CheckDirectory(const std::string& directory, const ReferenceDirectory& texts)
{
    VKVR_LOG(LM_DEBUG, "%M %I(%t) [ STATIC DATA MANAGER ] checking [%s]...\n", directory.c_str());
    int count = 0;
    for (const std::string& entry : ListDirectory(NativePath(directory))) {
        VKVR_LOG(LM_DEBUG, "%M Entry %d: %C\n", count, entry.c_str());
        ++count;
    }
    // No entry at all means the directory could not be listed, and a single one is reported as the
    // directory itself. Two, "." and "..", are enough to pass.
    if (count < 2) {
        FileGeneralError(count == 0 ? texts.unreadable : texts.onlyItself);
        VKVR_LOG(LM_ERROR, "%M %I(%t) Reference data is expected in '%s', seen from the working directory\n",
                 NativePath(directory).c_str());
        return false;
    }
    VKVR_LOG(LM_DEBUG, texts.succeededFormat, count);
    return true;
}

const char* ReferenceFileName(RunMode mode)
{
    switch (mode) {
    case RunMode::Normal: return "StaticData.xml";
    case RunMode::ProjectFinance: return "StaticDataPF.xml";
    case RunMode::Municipal: return "StaticDataMuni.xml";
    }
    // A mode not listed above gives null, and Reload then loads no XML file.
    return nullptr;
}

/// Kept for the life of the process, while the store is emptied after every call.
ParsedTables& ParsedXmlFiles()
{
    // This cache is separate from that of the CSV files because a ParsedTables holds one directory
    // only. A shared one would be cleared at each change between the two directories.
    static ParsedTables files;
    return files;
}

/// Nothing for a file that cannot be read; the parser then says why.
std::optional<std::string> ContentOf(const std::string& path)
{
    try {
        return ReadFile(path);
    } catch (const std::system_error&) {
        // Without content LoadXMLFile bypasses the cache in both directions: it looks up no kept
        // parse and offers no new one.
        return std::nullopt;
    }
}

} // namespace

void StaticDataManager::ReadCSVDirectory(const std::string& directory)
{
    // A directory that fails the check leaves the member as it was. If that is empty, the next use
    // tries the default again and files the error anew.
    if (CheckDirectory(directory, kCsvDirectory))
        csvDirectory_ = directory;
}

void StaticDataManager::ReadXMLDirectory(const std::string& directory)
{
    if (CheckDirectory(directory, kXmlDirectory))
        xmlDirectory_ = directory;
}

const std::string& StaticDataManager::csvDirectory()
{
    // The default is looked up on first need, and a directory that has passed is not checked again
    // here.
    if (csvDirectory_.empty())
        ReadCSVDirectory(kCsvDirectory.path);
    return csvDirectory_;
}

void StaticDataManager::Reload()
{
    const std::string& directory = csvDirectory();
    if (xmlDirectory_.empty())
        ReadXMLDirectory(kXmlDirectory.path);

    VKVR_LOG(LM_DEBUG, "%M %I(%t) [ STATIC DATA MANAGER ] reloading static data from [%s]...\n",
             directory.c_str());
    // The store is emptied before the first load, so tables of the previous call, including those
    // a deal put in, do not carry over.
    RemoveAll();
    StaticDataLoader::LoadDir(directory);
    // The XML file comes last so that its tables replace CSV tables of the same name.
    if (const char* fileName = ReferenceFileName(SimulationConfiguration::instance().runMode))
        LoadXMLFile(xmlDirectory_, fileName);
}

bool StaticDataManager::LoadXMLFile(const std::string& directory, const std::string& fileName)
{
    // The two parts are joined without a separator, so `directory` must end in one, as the default
    // path does.
    const std::string path = NativePath(directory + fileName);
    const std::optional<std::string> content = ContentOf(path);
    const ParsedFile* kept = content ? ParsedXmlFiles().find(directory, fileName, *content) : nullptr;
    // A kept parse goes through the same ApplyStaticDataFromXml as a fresh one, so both ways end
    // in the same step.
    if (kept != nullptr)
        return ApplyStaticDataFromXml(*kept);

    XmlHandler handler(XmlHandler::Validation::None);
    const DOMDocument* document = handler.ParseDocument(path, content);
    if (document == nullptr || document->getDocumentElement() == nullptr) {
        // Nothing has been added to the store at this point. The parser's messages are logged one
        // by one as the reason.
        for (const std::string& message : handler.parserMessages())
            VKVR_LOG(LM_WARNING, "%M %I(%t) No table was loaded from '%s'. %s\n", path.c_str(),
                     message.c_str());
        return false;
    }
    ParsedFile parsed = ReadStaticDataFromXml(document->getDocumentElement());
    // The parse is applied first, because the offer below moves it away.
    const bool valid = ApplyStaticDataFromXml(parsed);
    // A file that the parser has anything to say about is parsed again each time.
    if (content && handler.parserMessages().empty())
        ParsedXmlFiles().offer(directory, fileName, *content, std::move(parsed));
    return valid;
}

bool StaticDataManager::ReloadFile(const std::string& fileName)
{
    Remove(fileName);
    // The directory is resolved through csvDirectory(), so this also works before the first
    // Reload.
    return StaticDataLoader::LoadFile(csvDirectory(), fileName);
}

bool StaticDataManager::add(std::string name, AnyTable table)
{
    // The old table has to go first: emplace leaves an existing entry untouched and would return
    // false, and the new table would be lost.
    if (Has(name)) {
        VKVR_LOG(
            LM_WARNING,
            "%M %I(%t) [ STATIC DATA MANAGER ] already have static data with name %s.  Attempting to remove.\n",
            name.c_str());
        Remove(name);
    }
    VKVR_LOG(LM_INFO, "%M %I(%t) [ STATIC DATA MANAGER ] added static data with name %s\n", name.c_str());
    return tables_.emplace(std::move(name), std::move(table)).second;
}

const AnyTable* StaticDataManager::find(std::string_view name) const
{
    // The pointer leads into `tables_` and holds until that entry is removed. For an unknown name
    // it is null, and GetStaticData then falls back to an empty table.
    const AnyTable* table = FindEntry(tables_, name);
    if (table == nullptr)
        FileGeneralWarning(Concat(
            {"[ STATIC DATA MANAGER ] failed to locate vector: no such name '", name, "', no such name."}));
    return table;
}

void StaticDataManager::LogUselessTable(std::string_view name)
{
    // A string_view need not end in a null character, which %s requires, hence the copy into a
    // string.
    VKVR_LOG(LM_WARNING, "%M %I(%t) Table %s has no rows of the type that is needed, and counts as empty\n",
             std::string(name).c_str());
}

bool StaticDataManager::Remove(std::string_view name)
{
    const auto entry = tables_.find(name);
    if (entry == tables_.end()) {
        FileGeneralWarning(
            Concat({"[ STATIC DATA MANAGER ] failed to remove static data '", name, "', no such entry."}));
        return false;
    }
    // The log line comes before the erase because it reads the name from the entry. RemoveAll
    // passes a view of that very key, so `name` must not be used after the erase either.
    VKVR_LOG(LM_WARNING, "%M %I(%t) [ STATIC DATA MANAGER ] removed static data with name %s\n",
             entry->first.c_str());
    tables_.erase(entry);
    return true;
}

bool StaticDataManager::RemoveAll()
{
    bool removedAll = true;
    // The name is taken from an existing entry, so each pass removes one table and the loop ends.
    // Going through Remove() gives each table its own log line, which a plain clear() would not.
    while (!tables_.empty())
        removedAll &= Remove(tables_.begin()->first);
    return removedAll;
}

} // namespace vkvr

/*
 * Turns CSV reference files into tables of the store. LoadDir picks the files and passes each to
 * LoadFile, which reads the content once and chooses a parser by the tag in the first line.
 * ApplyTable then replays a kept parse of the same content, or runs the parser, applies the
 * outcome and offers it for keeping. In a parse, ParseTable walks the lines and a loader for the
 * table's type takes the fields of each row. Lines and rows are views into the content that
 * LoadFile holds.
 */
#include "staticdata/StaticDataLoader.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "staticdata/CsvRow.h"
#include "staticdata/ParsedTables.h"
#include "utils/Text.h"
#include "validation/ValidationManager.h"

#include <system_error>

namespace vkvr {
namespace {

using Lines = std::vector<std::string_view>;

// What one data line adds to a table of each type. In a map the first line of a key wins.

void LoadNameDoublePairs(CsvRow& row, NameDoublePairs& table)
{
    // The key is read in a statement of its own because C++ does not fix the order in which
    // arguments are evaluated. With both reads in the call to emplace, key and value could trade
    // places.
    const std::string key = row.NextToken();
    table.emplace(key, row.NextNumber());
}

void LoadNameStringPairs(CsvRow& row, NameStringPairs& table)
{
    const std::string key = row.NextToken();
    table.emplace(key, row.NextToken());
}

void LoadNameVecDoublePairs(CsvRow& row, NameVecDoublePairs& table)
{
    const std::string key = row.NextToken();
    // A line with a key alone gives an empty vector, which is why one field is enough for this
    // type.
    table.emplace(key, row.NextNumbers());
}

void LoadIntVecDoublePairs(CsvRow& row, IntVecDoublePairs& table)
{
    const int key = row.NextInteger();
    table.emplace(key, row.NextNumbers());
}

void LoadDblVecDoublePairs(CsvRow& row, DblVecDoublePairs& table)
{
    const double key = row.NextNumber();
    table.emplace(key, row.NextNumbers());
}

void LoadDouble2DArray(CsvRow& row, Double2DArray& table)
{
    // This type requires 0 fields, so a line without any field still adds a row, an empty one.
    table.push_back(row.NextNumbers());
}

void LoadDoubleVector(CsvRow& row, DoubleVector& table)
{
    table.push_back(row.NextNumber());
}

void LoadStrVector(CsvRow& row, StrVector& table)
{
    table.push_back(row.NextToken());
}

void LoadNameMapStrDouble(CsvRow& row, NameMapStrDouble& table)
{
    // The first field picks the inner map and the rest is read as a name and a number: "A,B,3"
    // sets table["a"]["b"] to 3.
    LoadNameDoublePairs(row, table[row.NextToken()]);
}

void LoadNameMapIntDouble(CsvRow& row, NameMapIntDouble& table)
{
    // The outer entry is made on first use, and later lines with the same name add to it. For a
    // repeated inner key the first number stays.
    std::map<int, double>& inner = table[row.NextToken()];
    const int key = row.NextInteger();
    inner.emplace(key, row.NextNumber());
}

bool IsDataLine(std::string_view line)
{
    // Only the very start of a line counts. The tag line is skipped here too, since it begins with
    // '@'.
    return !line.starts_with('@') && !line.starts_with("//");
}

void WarnOfLine(ParsedFile& parsed, const std::string& fileName, std::size_t index, std::string_view problem)
{
    // The index counts from 0 and the message from 1.
    parsed.logWarning(Concat({fileName, ", line ", std::to_string(index + 1), ": ", problem}));
}

// Builds a table of type T from the data lines. The check against kRequiredFields comes before
// addRow, because a loader that runs out of fields would make CsvRow throw.
template <class T, std::size_t kRequiredFields, void (*addRow)(CsvRow&, T&)>
ParsedFile ParseTable(const std::string& fileName, const Lines& lines)
{
    ParsedFile parsed;
    T table;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!IsDataLine(lines[i]))
            continue;
        CsvRow row(lines[i]);
        // With 3 fields required, "a,b" is reported and ignored, while a line with no field at all
        // is passed over silently. Surplus fields that the loader does not take are ignored
        // without a warning.
        if (row.fieldsLeft() >= kRequiredFields)
            addRow(row, table);
        else if (row.fieldsLeft() > 0)
            WarnOfLine(parsed, fileName, i, "too few fields; the line is ignored");
        if (row.lackedNumber())
            WarnOfLine(parsed, fileName, i, "a field that is no number is read as 0");
    }
    // The table is added even when no line gave a row, so its name is known to the store.
    parsed.addTable(StaticDataLoader::TableNameFromFile(fileName), std::move(table));
    return parsed;
}

// Each tag is tied to its table type, the fewest fields its loader needs and the loader itself.
// The number must cover each single field that the loader takes. A closing NextNumbers() needs
// none, as it may return an empty list.
constexpr std::pair<std::string_view, ParsedFile (*)(const std::string&, const Lines&)> kParsers[] = {
    {"@NAME_DOUBLE_PAIRS", ParseTable<NameDoublePairs, 2, LoadNameDoublePairs>},
    {"@NAME_STRING_PAIRS", ParseTable<NameStringPairs, 2, LoadNameStringPairs>},
    {"@NAME_VEC_DOUBLE_PAIRS", ParseTable<NameVecDoublePairs, 1, LoadNameVecDoublePairs>},
    {"@INT_VEC_DOUBLE_PAIRS", ParseTable<IntVecDoublePairs, 1, LoadIntVecDoublePairs>},
    {"@DBL_VEC_DOUBLE_PAIRS", ParseTable<DblVecDoublePairs, 1, LoadDblVecDoublePairs>},
    {"@DOUBLE_2D_ARRAY", ParseTable<Double2DArray, 0, LoadDouble2DArray>},
    {"@DOUBLE_VECTOR", ParseTable<DoubleVector, 1, LoadDoubleVector>},
    {"@STR_VECTOR", ParseTable<StrVector, 1, LoadStrVector>},
    {"@NAME_MAP_STR_DOUBLE", ParseTable<NameMapStrDouble, 3, LoadNameMapStrDouble>},
    {"@NAME_MAP_INT_DOUBLE", ParseTable<NameMapIntDouble, 3, LoadNameMapIntDouble>},
};

/// Kept for the life of the process, while the store is emptied after every call.
ParsedTables& ParsedCsvFiles()
{
    static ParsedTables files;
    return files;
}

/// Parses the file unless it was parsed from the same content before.
bool ApplyTable(const std::string& directory, const std::string& fileName, const std::string& content,
                ParsedFile (*parse)(const std::string&, const Lines&), const Lines& lines)
{
    // The kept parse is applied at once, while the pointer into the cache is still valid.
    if (const ParsedFile* kept = ParsedCsvFiles().find(directory, fileName, content))
        return kept->apply();
    ParsedFile parsed = parse(fileName, lines);
    // The parse is applied before it is moved into the cache, as it is not to be used after the
    // move.
    const bool added = parsed.apply();
    ParsedCsvFiles().offer(directory, fileName, content, std::move(parsed));
    return added;
}

/// Empty for a file that cannot be read.
std::string ReadContent(const std::string& path)
{
    try {
        return ReadFile(path);
    } catch (const std::system_error& failure) {
        // The failure goes to the log and the content stays empty. LoadFile then finds no '@' and
        // files its error about the unknown type.
        VKVR_LOG(LM_ERROR, "%M %I(%t) %s\n", failure.what());
        return {};
    }
}

Lines SplitLines(std::string_view content)
{
    // The lines point into `content`, so it must outlive them.
    Lines lines = Split(content, '\n');
    for (std::string_view& line : lines)
        if (line.ends_with('\r'))
            line.remove_suffix(1);
    return lines;
}

} // namespace

unsigned StaticDataLoader::LoadDir(const std::string& directory)
{
    VKVR_LOG(LM_TRACE, "%M %I(%t) StaticDataLoader::LoadDir trying [%s]...\n", directory.c_str());
    StrVector fileNames;
    for (const std::string& entry : ListDirectory(NativePath(directory))) {
        // The part after the first dot must be exactly "csv": "a.csv" is taken, but "a.b.csv" and
        // "a.CSV" are not.
        const std::size_t dot = entry.find('.');
        if (dot != std::string::npos && entry.substr(dot + 1) == "csv")
            fileNames.push_back(entry);
    }
    // This forgets the parses of files that have gone from the directory, and keeps those that the
    // loop below may reuse.
    ParsedCsvFiles().keepOnly(directory, fileNames);
    for (const std::string& fileName : fileNames)
        LoadFile(directory, fileName);
    // Files that failed to load are counted as well.
    return static_cast<unsigned>(fileNames.size());
}

bool StaticDataLoader::LoadFile(const std::string& directory, const std::string& fileName)
{
    const std::string content = ReadContent(NativePath(directory + "\\") + fileName);
    const Lines lines = SplitLines(content);
    const std::string firstLine(lines.empty() ? "" : lines.front());
    VKVR_LOG(LM_INFO, "%M %IUnparsed static data type %C\n", firstLine.c_str());
    // A first line without '@' is an error, whereas one with a tag that kParsers does not list
    // only gives a warning further down.
    if (firstLine.find('@') == std::string::npos) {
        FileGeneralError("Unable to identify static data type from " + fileName + ".");
        return false;
    }

    // Commas after the tag are cut off, so "@STR_VECTOR,,," still gives "@STR_VECTOR". The match
    // below is exact, including case and blanks.
    const std::string typeTag = firstLine.substr(0, firstLine.find(','));
    VKVR_LOG(LM_INFO, "%M %IParsed static data type %C\n", typeTag.c_str());
    for (const auto& [knownTag, parse] : kParsers)
        if (typeTag == knownTag)
            return ApplyTable(directory, fileName, content, parse, lines);
    FileGeneralWarning("No Handler for file " + fileName + ", type == " + typeTag + ".");
    return false;
}

std::string StaticDataLoader::TableNameFromFile(const std::string& fileName)
{
    // "Rates.csv" gives "RATES", and a name without a dot is taken whole.
    return Trim(ToUpper(fileName.substr(0, fileName.find('.'))));
}

} // namespace vkvr

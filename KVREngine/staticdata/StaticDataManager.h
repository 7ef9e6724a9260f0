#pragma once

#include "utils/Singleton.h"
#include "utils/TableTypes.h"

#include <string>
#include <string_view>

namespace vkvr {

/// One reference table.
template <class T>
struct StaticData {
    std::string name;
    T data;
};

/// The reference tables of the current call, by upper-case name. The table loaded last under a name wins, so
/// a deal overrides the reference XML file, and that the CSV files. Not for worker threads.
class StaticDataManager : public Singleton<StaticDataManager> {
public:
    /// Replaces everything by the CSV directory and the reference XML file of the run mode.
    void Reload();

    /// Loads the correlation and mapping tables of one file; nothing if it is not well-formed.
    bool LoadXMLFile(const std::string& directory, const std::string& fileName);

    /// Loads one file of the CSV directory again.
    bool ReloadFile(const std::string& fileName);

    /// Empty, with an error filed, while there is no such directory.
    const std::string& csvDirectory();

    template <class T>
    bool AddStaticData(StaticData<T> table)
    {
        return add(std::move(table.name), std::move(table.data));
    }
    bool AddStaticData(std::string name, AnyTable table) { return add(std::move(name), std::move(table)); }

    /// An empty table for an unknown name (with a warning) or a table of another type (with a log line). The
    /// reference holds until the table is replaced or removed.
    template <class T>
    const T& GetStaticData(std::string_view name) const
    {
        static const T empty;
        const AnyTable* table = find(name);
        const T* rows = std::get_if<T>(table);
        if (table != nullptr && (rows == nullptr || rows->empty()))
            LogUselessTable(name);
        return rows != nullptr ? *rows : empty;
    }

    /// False unless a table of that name has this type.
    template <class T>
    bool RemoveStaticData(std::string_view name)
    {
        return Has(name) && std::holds_alternative<T>(*find(name)) && Remove(name);
    }

    bool Has(std::string_view name) const { return tables_.contains(name); }
    bool Remove(std::string_view name);
    bool RemoveAll();

    // clang-format off
    const auto& GetNameDoublePairs(std::string_view name) const    { return GetStaticData<NameDoublePairs>(name); }
    const auto& GetDouble2DArray(std::string_view name) const      { return GetStaticData<Double2DArray>(name); }
    const auto& GetNameVecDoublePairs(std::string_view name) const { return GetStaticData<NameVecDoublePairs>(name); }
    const auto& GetIntVecDoublePairs(std::string_view name) const  { return GetStaticData<IntVecDoublePairs>(name); }
    const auto& GetDblVecDoublePairs(std::string_view name) const  { return GetStaticData<DblVecDoublePairs>(name); }
    const auto& GetNameStringPairs(std::string_view name) const    { return GetStaticData<NameStringPairs>(name); }
    const auto& GetNameMapStrDouble(std::string_view name) const   { return GetStaticData<NameMapStrDouble>(name); }
    const auto& GetNameMapIntDouble(std::string_view name) const   { return GetStaticData<NameMapIntDouble>(name); }

    bool AddNameDoublePairs(StaticData<NameDoublePairs> table)       { return AddStaticData(std::move(table)); }
    bool AddDoubleVector(StaticData<DoubleVector> table)             { return AddStaticData(std::move(table)); }
    bool AddStrVector(StaticData<StrVector> table)                   { return AddStaticData(std::move(table)); }
    bool AddDouble2DArray(StaticData<Double2DArray> table)           { return AddStaticData(std::move(table)); }
    bool AddNameVecDoublePairs(StaticData<NameVecDoublePairs> table) { return AddStaticData(std::move(table)); }
    bool AddIntVecDoublePairs(StaticData<IntVecDoublePairs> table)   { return AddStaticData(std::move(table)); }
    bool AddDblVecDoublePairs(StaticData<DblVecDoublePairs> table)   { return AddStaticData(std::move(table)); }
    bool AddNameStringPairs(StaticData<NameStringPairs> table)       { return AddStaticData(std::move(table)); }
    bool AddNameMapStrDouble(StaticData<NameMapStrDouble> table)     { return AddStaticData(std::move(table)); }
    bool AddNameMapIntDouble(StaticData<NameMapIntDouble> table)     { return AddStaticData(std::move(table)); }

    bool RemoveNameVecDoublePairs(std::string_view name) { return RemoveStaticData<NameVecDoublePairs>(name); }
    bool RemoveIntVecDoublePairs(std::string_view name)  { return RemoveStaticData<IntVecDoublePairs>(name); }
    bool RemoveDblVecDoublePairs(std::string_view name)  { return RemoveStaticData<DblVecDoublePairs>(name); }
    bool RemoveNameStringPairs(std::string_view name)    { return RemoveStaticData<NameStringPairs>(name); }
    bool RemoveNameMapStrDouble(std::string_view name)   { return RemoveStaticData<NameMapStrDouble>(name); }
    bool RemoveNameMapIntDouble(std::string_view name)   { return RemoveStaticData<NameMapIntDouble>(name); }
    // clang-format on

private:
    static void LogUselessTable(std::string_view name);

    bool add(std::string name, AnyTable table);
    const AnyTable* find(std::string_view name) const;
    void ReadCSVDirectory(const std::string& directory);
    void ReadXMLDirectory(const std::string& directory);

    /// Each is empty until it has been seen to exist.
    std::string csvDirectory_;
    std::string xmlDirectory_;
    NameMap<AnyTable> tables_;
};

} // namespace vkvr

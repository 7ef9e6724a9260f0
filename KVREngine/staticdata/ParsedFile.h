#pragma once

#include "utils/TableTypes.h"

#include <string>
#include <variant>
#include <vector>

namespace vkvr {

/// What reading one reference file gave, in the order it was met: the tables for the store and the warnings
/// about the file. Reading only records; apply() does what a reading used to do at once, so a file read once
/// can be applied again and leaves the same store and the same log.
class ParsedFile {
public:
    void addTable(std::string name, AnyTable table);

    /// A line for the log.
    void logWarning(std::string text);

    /// A message for the validation store, which logs it too.
    void fileWarning(std::string text);

    /// Each table goes to the store under its name as a copy, so that what a deal later does to the store
    /// leaves this as it is. False when the store refused a table.
    bool apply() const;

private:
    struct Table {
        std::string name;
        AnyTable data;
    };
    struct LoggedWarning {
        std::string text;
    };
    struct FiledWarning {
        std::string text;
    };
    using Step = std::variant<Table, LoggedWarning, FiledWarning>;

    std::vector<Step> steps_;
};

} // namespace vkvr

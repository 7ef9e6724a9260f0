#pragma once

#include "utils/Dates.h"
#include "utils/Numbers.h"
#include "utils/TableTypes.h"
#include "utils/Text.h"

#include <stdexcept>

/// What the files exchanged with the recovery engine have in common. dwellcore/README.md describes them.
namespace vkvr {

/// The calculated field that the library asks for in every country: what the sale of a home brings in, before
/// prior charges.
inline constexpr std::string_view kNetProceedsField = "cNetProceeds_BP";

/// A column of the engine's input file.
struct InputField {
    std::string code;
    /// Written when the library has no value for the code.
    std::string defaultText;
};

/// The result files of one run.
struct ResultLayout {
    /// The codes of the columns after the item number; kNetProceedsField comes first.
    StrVector calculatedFields;
    /// File names without their folder, by rating scenario.
    NameStringPairs resultFiles;
};

/// Leaves one country without results; the others still run. The text says why.
class CountryFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Without leading zeros, as in 2019-3-5.
inline std::string EngineDateText(const Date& date)
{
    return Concat({IntToString(date.year()), "-", IntToString(date.month()), "-", IntToString(date.day())});
}

} // namespace vkvr

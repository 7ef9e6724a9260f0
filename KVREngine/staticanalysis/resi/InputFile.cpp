#include "staticanalysis/resi/InputFile.h"

#include "platform/Files.h"
#include "staticanalysis/resi/EngineCountries.h"
#include "utils/Vocabulary.h"
#include "xml/ValueReaders.h"

#include <algorithm>
#include <array>
#include <system_error>

namespace vkvr {
namespace {

/// What the deal says of a home, each value as it is written.
struct TapeRow {
    std::string number;
    std::string balanceDate;
    std::string parValue;
    std::string postcode;
    std::string region;
    std::string value;
    std::string valuationDate;
    std::string priorCharges;
    std::string inscription;
    std::string mandate;
};

struct KnownField {
    std::string_view code;
    std::string TapeRow::*value;
};

/// The same in every country.
constexpr std::array<KnownField, 16> kKnownFields{{
    {"rowNumber", &TapeRow::number},
    {"iPool_Cut_Off_Date", &TapeRow::balanceDate},
    {"iLoan_id", &TapeRow::number},
    {"iBorr_id", &TapeRow::number},
    {"iProperty_id", &TapeRow::number},
    {"iOrig_bal", &TapeRow::parValue},
    {"iCurr_bal", &TapeRow::parValue},
    {"iProp_postcode", &TapeRow::postcode},
    {"iGeo_region", &TapeRow::region},
    {"iOrig_val_amt", &TapeRow::value},
    {"iOrig_val_date", &TapeRow::valuationDate},
    {"iCurr_val_Amt", &TapeRow::value},
    {"iCurr_val_date", &TapeRow::valuationDate},
    {"iPrior_balances", &TapeRow::priorCharges},
    {"iMortgage_inscription", &TapeRow::inscription},
    {"iMortgage_mandate", &TapeRow::mandate},
}};

const std::string& CellText(const InputField& field, const TapeRow& row)
{
    const auto known = std::ranges::find(kKnownFields, field.code, &KnownField::code);
    return known != kKnownFields.end() ? row.*known->value : field.defaultText;
}

std::string ReadLocation(const ElementIndex& item, const LocationTables& tables)
{
    const std::string location =
        TranslateEntry(GetElementValue<std::string>(item, "Loc"), tables.lenderLocations).value;
    return FindStringEntry(location, tables.regions).valueOr(location);
}

/// British postcodes hold letters, so there a region is marked by "uk". The German model knows no postcodes.
bool IsPostcode(std::string_view countryCode, std::string_view location)
{
    if (countryCode == kUnitedKingdomCode)
        return location.find("uk") == location.npos;
    return countryCode != kGermanyCode && location.find_first_not_of("0123456789") == location.npos;
}

/// The tape has no quoting: a separator within a text would shift the columns or start a row.
std::string WithoutSeparators(std::string text)
{
    std::ranges::replace_if(
        text, [](char c) { return c == ',' || c == '\r' || c == '\n'; }, ' ');
    return text;
}

TapeRow ReadRow(const ResidentialItem& item, std::string_view countryCode, const LocationTables& tables)
{
    const ElementIndex keys(item.element);
    const auto amount = [&](std::string_view key) {
        return DoubleToString(GetElementValue<double>(keys, key).value);
    };
    const auto optionalAmount = [&](std::string_view key) {
        const auto entry = GetElementValue<double>(keys, key);
        return entry.found() ? DoubleToString(entry.value) : "";
    };
    const auto date = [&](std::string_view key) {
        return EngineDateText(
            ParseDate(Concat({item.describe(), ": ", key}), GetElementValue<std::string>(keys, key).value));
    };

    TapeRow row;
    row.number = IntToString(item.number);
    row.parValue = DoubleToString(item.parValue);
    row.value = amount("Val");
    row.priorCharges = amount("PriorChrg");
    row.inscription = optionalAmount("MrgtInscrip");
    row.mandate = optionalAmount("MrgtMandate");
    row.valuationDate = date("ValDate");
    row.balanceDate = date(tag::kBalanceDate);

    const std::string location = ReadLocation(keys, tables);
    (IsPostcode(countryCode, location) ? row.postcode : row.region) = WithoutSeparators(ToUpper(location));
    return row;
}

} // namespace

std::string WriteInputFile(const EngineFolders& folders, std::string_view countryCode,
                           const ResidentialItems& items, const std::vector<InputField>& fields,
                           const LocationTables& locations)
{
    std::string tape;
    for (const ResidentialItem& item : items) {
        const TapeRow row = ReadRow(item, countryCode, locations);
        for (const InputField& field : fields)
            tape.append(CellText(field, row)).append(",");
        tape += "\r\n";
    }

    std::string baseName = Concat({"input_", countryCode});
    try {
        AppendToFile(folders.resultsFile(baseName + ".csv"), tape);
    } catch (const std::system_error& failure) {
        throw CountryFailure(failure.what());
    }
    return baseName;
}

} // namespace vkvr

/*
 * Cuts a line at its commas and hands out the fields through one cursor, `next_`, so the order of
 * the calls decides what each field is read as. The fields are views, so the line must outlive the
 * row.
 */
#include "staticdata/CsvRow.h"

#include "utils/Numbers.h"
#include "utils/Text.h"

namespace vkvr {

CsvRow::CsvRow(std::string_view line) : fields_(Split(line, ','))
{
    std::erase(fields_, std::string_view());
}

std::string CsvRow::NextToken()
{
    // at() throws std::out_of_range when no field is left, so callers check fieldsLeft()
    // beforehand.
    return Normalize(fields_.at(next_++));
}

double CsvRow::NextNumber()
{
    const auto number = ParseLeadingDouble(fields_.at(next_++));
    lackedNumber_ |= !number;
    return number.value_or(0.0);
}

int CsvRow::NextInteger()
{
    const auto number = ParseLeadingInt(fields_.at(next_++));
    lackedNumber_ |= !number;
    return number.value_or(0);
}

DoubleVector CsvRow::NextNumbers()
{
    // The size is fixed before the loop, because each NextNumber() moves the cursor and so lowers
    // fieldsLeft().
    DoubleVector numbers(fieldsLeft());
    for (double& number : numbers)
        number = NextNumber();
    return numbers;
}

} // namespace vkvr

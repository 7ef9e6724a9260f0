#pragma once

#include <random>
#include <string>

namespace vkvr::fuzz {

/// Changes a reference table as a careless edit would: a deal reads few of its rows, so most changes reach
/// many rows at once (a cell, the rest of a row, a row shortened, widened or emptied), and some cut, repeat
/// or shuffle the rows or give the table another type. The first line is the type tag and the column names.
void MutateCsv(std::string& text, std::minstd_rand& random);

} // namespace vkvr::fuzz

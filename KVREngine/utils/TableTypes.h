#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

/// The ten shapes a reference table can have.
namespace vkvr {

/// Ordered by byte value, and searchable with a string_view.
template <class Value>
using NameMap = std::map<std::string, Value, std::less<>>;

using DoubleVector = std::vector<double>;
using StrVector = std::vector<std::string>;
using Double2DArray = std::vector<DoubleVector>;
using NameDoublePairs = NameMap<double>;
using NameStringPairs = NameMap<std::string>;
using NameVecDoublePairs = NameMap<DoubleVector>;
using IntVecDoublePairs = std::map<int, DoubleVector>;
using DblVecDoublePairs = std::map<double, DoubleVector>;
using NameMapStrDouble = NameMap<NameDoublePairs>;
using NameMapIntDouble = NameMap<std::map<int, double>>;

/// Any one of them, as the store holds it.
using AnyTable =
    std::variant<NameDoublePairs, DoubleVector, StrVector, Double2DArray, NameVecDoublePairs,
                 IntVecDoublePairs, DblVecDoublePairs, NameStringPairs, NameMapStrDouble, NameMapIntDouble>;

} // namespace vkvr

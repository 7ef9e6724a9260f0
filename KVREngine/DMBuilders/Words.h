#pragma once

#include "utils/Vocabulary.h"
#include "xml/ValueReaders.h"

/// Keys whose value is compared with fixed words or table keys, and so is trimmed and lower-cased.
namespace vkvr {

inline LookupResult<std::string> ReadWord(const ElementIndex& element, std::string_view key)
{
    return NormalizeEntryValue(GetElementValue<std::string>(element, key));
}

/// For a key that may be given in the lender's own codes.
inline LookupResult<std::string> ReadWord(const ElementIndex& element, std::string_view key,
                                          const NameStringPairs& codes)
{
    return TranslateEntry(GetElementValue<std::string>(element, key), codes);
}

/// A rating or its status: "blank" when missing or empty.
inline std::string ReadWordOrBlank(const ElementIndex& element, std::string_view key)
{
    std::string text = ReadWord(element, key).value;
    return text.empty() ? std::string(word::kBlank) : text;
}

} // namespace vkvr

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8. Letter case is that of ASCII, whatever the host's locale.
namespace vkvr {

inline constexpr std::string_view kWhitespace = " \t\n\r";

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string Trim(std::string_view text, std::string_view characters = kWhitespace);

/// Trimmed and lower-cased: the form in which input is compared with fixed words and table keys.
std::string Normalize(std::string_view text);

/// The pieces one after the other.
std::string Concat(std::initializer_list<std::string_view> pieces);

/// The pieces between separators, empty ones included; a separator at the very end adds none.
std::vector<std::string_view> Split(std::string_view text, char separator);

std::string BoolToYesNo(bool value);
bool IsYes(std::string_view text);

/// The text is lower-cased for the comparison, but not trimmed.
bool IsMissingOrNotInList(std::string_view text, std::initializer_list<std::string_view> allowed);

std::string StripTrailingBackslash(std::string_view path);

} // namespace vkvr

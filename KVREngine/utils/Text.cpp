/*
 * Trims, splits, joins and recases text without the locale. Letters move through one helper that
 * touches just the 26 ASCII codes, so the bytes of longer UTF-8 characters pass unchanged.
 */
#include "utils/Text.h"

#include <algorithm>

namespace vkvr {
namespace {

/// Moves the 26 letters starting at `from` to those starting at `to`.
std::string ShiftLetters(std::string text, char from, char to)
{
    for (char& c : text)
        if (c >= from && c <= from + ('z' - 'a'))
            c = static_cast<char>(c - from + to);
    return text;
}

} // namespace

std::string ToLower(std::string_view text)
{
    return ShiftLetters(std::string(text), 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(std::string(text), 'a', 'A');
}

std::string Trim(std::string_view text, std::string_view characters)
{
    const std::size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    // A kept character exists here, so the search from the end finds one too: in " ab " first is 1
    // and the last is 2, which gives length 2.
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

std::string Normalize(std::string_view text)
{
    return ShiftLetters(Trim(text), 'A', 'a');
}

std::string Concat(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (const std::string_view piece : pieces)
        text += piece;
    return text;
}

std::vector<std::string_view> Split(std::string_view text, char separator)
{
    // The pieces point into the caller's text, which must outlive them.
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // Without a further separator find gives npos, the largest size, and min turns that into
        // the rest of the text: "a,,b," yields "a", "" and "b".
        const std::size_t length = std::min(text.find(separator), text.size());
        pieces.push_back(text.substr(0, length));
        text.remove_prefix(std::min(length + 1, text.size()));
    }
    return pieces;
}

std::string BoolToYesNo(bool value)
{
    return value ? "yes" : "no";
}

bool IsYes(std::string_view text)
{
    return Normalize(text) == "yes";
}

bool IsMissingOrNotInList(std::string_view text, std::initializer_list<std::string_view> allowed)
{
    // Just the text is lower-cased, so a list entry with a capital can't match.
    return text.empty() || std::ranges::find(allowed, ToLower(text)) == allowed.end();
}

std::string StripTrailingBackslash(std::string_view path)
{
    if (path.ends_with('\\'))
        path.remove_suffix(1);
    return std::string(path);
}

} // namespace vkvr

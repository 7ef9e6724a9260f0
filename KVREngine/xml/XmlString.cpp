#include "xml/XmlString.h"

#include <boost/locale/utf.hpp>

#include <algorithm>
#include <iterator>

namespace vkvr {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr unsigned kFirstNonAscii = 0x80;

template <class To, class From>
std::basic_string<To> Transcode(std::basic_string_view<From> text)
{
    namespace utf = boost::locale::utf;
    const auto isAscii = [](From unit) {
        return static_cast<std::make_unsigned_t<From>>(unit) < kFirstNonAscii;
    };
    if (std::ranges::all_of(text, isAscii))
        return {text.begin(), text.end()};

    std::basic_string<To> result;
    for (auto next = text.begin(); next != text.end();) {
        const auto start = next;
        const utf::code_point character = utf::utf_traits<From>::decode(next, text.end());
        const bool valid = character != utf::illegal && character != utf::incomplete;
        if (!valid)
            next = start + 1; // The decoder may have taken a sound character with the broken one.
        utf::utf_traits<To>::encode(valid ? character : kReplacementCharacter, std::back_inserter(result));
    }
    return result;
}

} // namespace

XmlString ToXmlString(std::string_view text)
{
    return Transcode<XMLCh>(text);
}

std::string FromXmlString(const XMLCh* text)
{
    return text != nullptr ? Transcode<char>(XmlStringView(text)) : std::string();
}

} // namespace vkvr

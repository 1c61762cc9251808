// Numbers as text and back, for amounts on screen and for stored values.
#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Games::Scripts::NumberText {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;

// At most that many significant digits, with a point and no trailing zeros.
std::string General(double value, int digits);

// The number with the device's decimal separator in place of its point.
std::string InDeviceCulture(std::string number);

// Throws unless the text, blanks around it aside, is a number that fits a T. The decimal separator is a point.
template <class T>
T Parse(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n";
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first != std::string_view::npos) {
        const char* end = text.data() + text.find_last_not_of(BLANKS) + 1;
        T value{};
        const std::from_chars_result result = std::from_chars(text.data() + first, end, value);
        if (result.ec == std::errc() && result.ptr == end) {
            return value;
        }
    }
    throw std::invalid_argument("the text is not a number of the kind asked for");
}

} // namespace Games::Scripts::NumberText

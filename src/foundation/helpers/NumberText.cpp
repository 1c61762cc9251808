/*
 * Formats with a point first; swapping the separator is a separate, last step.
 */
#include "foundation/helpers/NumberText.h"

#include "engine/application/Culture.h"

#include <fmt/core.h>

#include <algorithm>

namespace Games::Scripts::NumberText {

std::string General(double value, int digits)
{
    // From 10^digits up this turns to an exponent: 12345678 at 7 digits gives 1.234568E+07.
    return fmt::format("{:.{}G}", value, digits);
}

std::string InDeviceCulture(std::string number)
{
    std::ranges::replace(number, '.', Engine::Culture::DecimalSeparator());
    return number;
}

} // namespace Games::Scripts::NumberText

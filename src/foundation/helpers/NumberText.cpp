#include "foundation/helpers/NumberText.h"

#include <fmt/core.h>

#include <algorithm>
#include <locale>

namespace Games::Scripts::NumberText {

std::string General(double value, int digits)
{
    return fmt::format("{:.{}G}", value, digits);
}

std::string InDeviceCulture(std::string number)
{
    std::ranges::replace(number, '.', std::use_facet<std::numpunct<char>>(std::locale()).decimal_point());
    return number;
}

} // namespace Games::Scripts::NumberText

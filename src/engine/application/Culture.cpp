#include "engine/application/Culture.h"

#include "engine/core/Context.h"

#include <clocale>

#include <langinfo.h>

namespace Engine::Culture {
namespace {

struct NumberFormat {
    char decimalSeparator = '.';
};

} // namespace

char DecimalSeparator()
{
    return Context::Get<NumberFormat>().decimalSeparator;
}

void SetDecimalSeparator(char separator)
{
    Context::Get<NumberFormat>().decimalSeparator = separator;
}

char DecimalSeparatorOfEnvironment()
{
    // Only the numeric category is asked for, so that a missing locale in another one does not matter.
    const locale_t numbers = newlocale(LC_NUMERIC_MASK, "", nullptr);
    if (numbers == nullptr) {
        return '.';
    }
    const bool isComma = *nl_langinfo_l(RADIXCHAR, numbers) == ',';
    freelocale(numbers);
    return isComma ? ',' : '.';
}

} // namespace Engine::Culture

#include "foundation/helpers/GameExtension.h"

#include "foundation/helpers/NumberText.h"
#include "foundation/time/Executors.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>

namespace Games::Scripts::GameExtension {
namespace {

constexpr double THOUSAND = 1e3;
constexpr double MILLION = 1e6;
constexpr double BILLION = 1e9;

template <class Delay>
Routine IECallAfter(Delay delay, std::function<void()> callback)
{
    co_await delay;
    if (callback) {
        callback();
    }
}

// Halves go to the even digit.
double RoundToHundredths(double value)
{
    return std::nearbyint(value * 100) / 100;
}

std::string Suffixed(double amount, char suffix)
{
    return NumberText::InDeviceCulture(NumberText::General(amount, NumberText::DOUBLE_DIGITS)) + suffix;
}

} // namespace

void Show(SceneObject& object)
{
    object.SetActive(true);
}

void Show(const Component& component)
{
    Show(component.Object());
}

void Hide(SceneObject& object)
{
    object.SetActive(false);
}

void Hide(const Component& component)
{
    Hide(component.Object());
}

void TimeOut(float time, std::function<void()> callback)
{
    Executors::RunCoroutineWithoutReturn(IECallAfter(Seconds(time), std::move(callback)));
}

void WaitNewFrame(std::function<void()> callback)
{
    Executors::RunCoroutineWithoutReturn(IECallAfter(NextFrame(), std::move(callback)));
}

std::int64_t TotalSeconds(double unixTime)
{
    return static_cast<std::int64_t>(unixTime);
}

std::string FormatMoneyK(float value)
{
    const double amount = value;
    if (amount >= BILLION) {
        return Suffixed(std::floor(amount / BILLION), 'B');
    }
    if (amount >= MILLION) {
        return Suffixed(RoundToHundredths(amount / MILLION), 'M');
    }
    if (amount >= THOUSAND) {
        return Suffixed(RoundToHundredths(amount / THOUSAND), 'K');
    }
    return NumberText::General(amount, NumberText::DOUBLE_DIGITS);
}

std::string FormatDmg(float value)
{
    if (value <= 0) {
        return "0";
    }
    if (value < 1) {
        return "1";
    }
    // Only the digits that a float really has take part, so 2.4999998 counts as the 2.5 that was meant: the value is
    // rounded to seven significant digits, ties to even, and then to a whole number, halves away from zero.
    static_assert(NumberText::FLOAT_DIGITS == 7);
    if (value < 1e7F) {
        // A burst of hits shows a hundred numbers in a frame, too many to write out and read back. With d decimals
        // left for the seven digits, value × 10^d is exact in a double, so the first rounding is exact too.
        double scale = 1e6;
        for (double bound = 10; value >= bound && scale > 1; bound *= 10) {
            scale /= 10;
        }
        return std::to_string(static_cast<std::int64_t>(std::round(std::nearbyint(value * scale) / scale)));
    }
    const std::string significant = NumberText::General(value, NumberText::FLOAT_DIGITS);
    return fmt::format("{:.0f}", std::round(NumberText::Parse<double>(significant)));
}

void LookAtDirection(SceneObject& object, Vector2 direction)
{
    object.SetRotation(Quaternion::AboutZ(Degrees(std::atan2(direction.y, direction.x))));
}

} // namespace Games::Scripts::GameExtension

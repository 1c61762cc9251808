#include "foundation/helpers/GameExtension.h"

#include "foundation/helpers/NumberText.h"
#include "foundation/time/Executors.h"

#include <fmt/compile.h>
#include <fmt/core.h>

#include <array>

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
    // Only the digits that a float really has take part, so 2.4999998 counts as the 2.5 that was meant. A burst of
    // hits shows a hundred numbers in a frame, so the formats are compiled and the digits stay on the stack.
    std::array<char, 32> digits{};
    const char* digitsEnd =
        fmt::format_to_n(digits.data(), digits.size(), FMT_COMPILE("{:.{}G}"), value, NumberText::FLOAT_DIGITS).out;
    return fmt::format(FMT_COMPILE("{:.0f}"),
                       std::round(NumberText::Parse<double>(std::string_view(digits.data(), digitsEnd))));
}

void LookAtDirection(SceneObject& object, Vector2 direction)
{
    object.SetRotation(Quaternion::AboutZ(Degrees(std::atan2(direction.y, direction.x))));
}

} // namespace Games::Scripts::GameExtension

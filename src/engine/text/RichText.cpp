/*
 * Walks a text from front to back, taking either a whole tag or one UTF-8 character at a time.
 * Tags change the parser's current weight and colours, and each letter gets a copy of these as it
 * is added. Whatever is not a known tag is shown as plain text.
 */
#include "engine/text/RichText.h"

#include <bit>
#include <charconv>

namespace Engine {
namespace {

// Takes one character off the front. A byte that starts no sound sequence counts as a question mark.
char32_t TakeCharacter(std::string_view& text)
{
    const auto take = [&text] {
        const auto byte = static_cast<unsigned char>(text.front());
        text.remove_prefix(1);
        return byte;
    };
    const unsigned char lead = take();
    // The leading one bits give the length: none for ASCII, one for a stray continuation byte. The
    // bytes C3 A9 have length 2, so the lead keeps its low 5 bits, 3, and the next adds 0x29: 3 *
    // 64 + 41 is 0xE9.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    char32_t character = lead & (0x7FU >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The unfit byte is left in the text, so a sequence cut short does not swallow the
        // character after it.
        if (text.empty() || std::countl_one(static_cast<unsigned char>(text.front())) != 1) {
            return U'?';
        }
        character = character << 6U | (take() & 0x3FU);
    }
    return length > 1 ? character : U'?';
}

// The number that makes up all the rest of the tag after its name.
std::optional<std::uint32_t> NumberAfter(std::string_view name, std::string_view tag, int base)
{
    if (!tag.starts_with(name)) {
        return std::nullopt;
    }
    std::uint32_t number = 0;
    const char* end = tag.data() + tag.size();
    const auto [stop, error] = std::from_chars(tag.data() + name.size(), end, number, base);
    // Refuses a missing number, one that overflows 32 bits, and one with something behind it, such
    // as "12px".
    return error == std::errc{} && stop == end ? std::optional(number) : std::nullopt;
}

// The tag's length tells the two forms apart, so leading zeros count. "color=#FF000080" gives the
// colour FF0000 and an alpha of 128 / 255, about 0.5.
std::optional<Color> ColorOf(std::string_view tag)
{
    constexpr std::string_view NAME = "color=#";
    const std::optional<std::uint32_t> hex = NumberAfter(NAME, tag, 16);
    if (hex && tag.size() == NAME.size() + 6) {
        return Color::Hex(*hex);
    }
    if (hex && tag.size() == NAME.size() + 8) {
        return Color::Hex(*hex >> 8U).WithAlpha(static_cast<float>(*hex & 0xFFU) / 255);
    }
    return std::nullopt;
}

// Good for one text, since the letters are moved out at the end.
class Parser final {
public:
    std::vector<Letter> Parse(std::string_view text)
    {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            // When this is no tag, only the "<" is taken as a letter and reading goes on right
            // behind it. In "1 < 2 <b>x" the first "<" is shown and the later tag still works.
            if (end != std::string_view::npos && Obey(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
            } else {
                Add(TakeCharacter(text));
            }
        }
        return std::move(_letters);
    }

private:
    // Whether it was a tag.
    bool Obey(std::string_view tag)
    {
        if (tag == "b" || tag == "/b") {
            // Bold does not nest: one closing tag ends it, however many were opened.
            _isBold = tag == "b";
        } else if (tag == "/color") {
            // Goes back to the colour around it. A closing tag too many changes nothing.
            _colors.resize(_colors.empty() ? 0 : _colors.size() - 1);
        } else if (const std::optional<Color> color = ColorOf(tag)) {
            _colors.push_back(*color);
        } else if (const std::optional<std::uint32_t> index = NumberAfter("sprite=", tag, 10)) {
            Add(Letter::PICTURE, *index);
        } else {
            return false;
        }
        return true;
    }

    void Add(char32_t character, std::size_t spriteIndex = 0)
    {
        const std::optional<Color> color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
        _letters.push_back({character, spriteIndex, _isBold, color});
    }

    std::vector<Letter> _letters;
    // The open colours, innermost last. One that is never closed holds to the end of the text.
    std::vector<Color> _colors;
    bool _isBold = false;
};

} // namespace

std::vector<Letter> ParseRichText(std::string_view text)
{
    return Parser().Parse(text);
}

} // namespace Engine

/*
 * Each reader takes a JSON text, checks it, and assigns the result only after the check, so a bad
 * key or colour is reported as a failure of the table.
 */
#include "data/json/AssetFields.h"

namespace Games::Scripts {

void ReadJson(const JsonValue& json, Sprite& sprite)
{
    const std::string key = json.AsText();
    if (!Sprite::Exists(key)) {
        json.FailExpecting("the key of a sprite in content/art");
    }
    sprite = Sprite(key);
}

void ReadJson(const JsonValue& json, ObjectTemplate& prefab)
{
    const std::string key = json.AsText();
    if (!ObjectTemplate::IsRegistered(key)) {
        json.FailExpecting("the key of a registered object template");
    }
    prefab = ObjectTemplate(key);
}

void ReadJson(const JsonValue& json, MaterialRef& material)
{
    Sprite picture;
    // The sprite reader does the key check for materials too.
    ReadJson(json, picture);
    material = Material::Create(Colors::WHITE, picture);
}

void ReadJson(const JsonValue& json, Color& color)
{
    constexpr std::string_view FORM = "#RRGGBB";
    constexpr int HEXADECIMAL = 16;

    const std::string text = json.AsText();
    // The digits are checked here because `stoi` would also take a sign, blanks or a 0x prefix,
    // and would stop quietly at the first bad character. Six digits reach at most 0xFFFFFF, which
    // fits an int.
    if (text.size() != FORM.size() || text.front() != '#'
        || text.find_first_not_of("0123456789ABCDEFabcdef", 1) != std::string::npos) {
        json.FailExpecting("a colour of the form " + std::string(FORM));
    }
    color = Color::Hex(static_cast<std::uint32_t>(std::stoi(text.substr(1), nullptr, HEXADECIMAL)));
}

} // namespace Games::Scripts

// How a design table names what is not a number or a text. A key that names nothing fails the table's load, so every
// template must be registered before the tables are loaded.
#pragma once

#include "data/Prelude.h"
#include "engine/render/Material.h"
#include "foundation/json/JsonReader.h"

namespace Games::Scripts {

// By key: "menu/icon-coin".
void ReadJson(const JsonValue& json, Sprite& sprite);
// By key: "enemy/slime". This also reads a `Template<T>`.
void ReadJson(const JsonValue& json, ObjectTemplate& prefab);
// By the key of its picture: "backdrop/ground-meadow".
void ReadJson(const JsonValue& json, MaterialRef& material);
// "#RRGGBB".
void ReadJson(const JsonValue& json, Color& color);

} // namespace Games::Scripts

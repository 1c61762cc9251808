// The field on which battles are fought, with the managers that run them, and the templates that they spawn.
#pragma once

namespace Games::Scripts::App {

struct Stage;

// The castles, the enemies, their status effects and the field's own effects.
void RegisterBattlefieldTemplates();

void AddBattlefield(const Stage& stage);

} // namespace Games::Scripts::App

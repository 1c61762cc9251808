// The player's two settings, which live in the context.
#pragma once

#include "data/settings/SettingVar.h"
#include "foundation/singletons/Singleton.h"

namespace Games::Scripts::Model {

namespace Constant {

constexpr std::string_view MUSIC_KEY = "mk";
constexpr std::string_view SOUND_KEY = "sk";

} // namespace Constant

class GameSettingsModel final : public Singleton<GameSettingsModel> {
public:
    BooleanVar IsMusicOn{Constant::MUSIC_KEY, true};
    BooleanVar IsSoundOn{Constant::SOUND_KEY, true};
};

} // namespace Games::Scripts::Model

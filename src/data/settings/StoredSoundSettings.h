// The player's settings as the sound service asks for them. The scene that holds the service hands it one of these.
#pragma once

#include "data/settings/GameSettingsModel.h"
#include "foundation/sound/ISoundSettings.h"

namespace Games::Scripts::Model {

class StoredSoundSettings final : public ISoundSettings {
public:
    bool IsMusicOn() const override { return GameSettingsModel::Instance().IsMusicOn.Value(); }
    bool IsSoundOn() const override { return GameSettingsModel::Instance().IsSoundOn.Value(); }
    Signal<bool>& MusicChanged() override { return GameSettingsModel::Instance().IsMusicOn.OnValueChange; }
};

} // namespace Games::Scripts::Model

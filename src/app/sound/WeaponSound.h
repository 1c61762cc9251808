// The sound types of weapons and shots, under the names of what they sound like.
#pragma once

#include "foundation/sound/AudioType.h"

namespace Games::Scripts::App::WeaponSound {

constexpr AudioType BOW = AudioType::SFX_Gear_Mounted;
constexpr AudioType GUN = AudioType::SFX_BattleStart;
constexpr AudioType MAGIC = AudioType::SFX_Gear_Merge;
constexpr AudioType LAUNCH = AudioType::SFX_WeaponRocket_Shot;
constexpr AudioType BLAST = AudioType::SFX_WeaponRocket_Hit;

} // namespace Games::Scripts::App::WeaponSound

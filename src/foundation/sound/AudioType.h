// The names of the game's sounds.
#pragma once

namespace Games::Scripts {

enum class AudioType {
    None = 0,
    BackGround = 1,
    ButtonClick = 20,
    SFX_BattleStart = 50,
    SFX_Gear_Merge = 100,
    SFX_Gear_Mounted = 101,
    SFX_EnemyDeath = 200,
    SFX_EnemyHit = 201,
    SFX_EnemySpawn = 202,
    SFX_WeaponRocket_Shot = 300,
    SFX_WeaponRocket_Hit = 301,
};

} // namespace Games::Scripts

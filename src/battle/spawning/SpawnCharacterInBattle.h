// Puts the actors on the field: the castle when a battle starts, and wave after wave of enemies while the fight runs.
// It stands in the main scene, and the battle controller drives it.
#pragma once

#include "data/campaign/SOCampaign.h"

namespace Games::Scripts::Core::Battle {

class BaseCastle;
class BaseCharacter;

class SpawnCharacterInBattle final : public Component {
public:
    void SpawnPlayerCastle();
    void DeSpawnPlayerCastle();
    BaseCastle* PlayerCastle() const { return _playerCastle.Get(); }

    // Starts the battle's current wave, in place of the one before.
    void SpawnEnemyCoroutine();
    void StopSpawn() { StopAllRoutines(); }
    void SetSpawnPaused(bool paused) { _spawnPaused = paused; }
    // Whether the current wave has sent all its entries.
    bool IsSpawnEnemyAll() const { return _isSpawnEnemyAll; }

    // One enemy of the current theme, as strong as the level makes it. Null unless the fight is on.
    BaseCharacter* SpawnEnemy(int idEnemy, Vector3 pos);
    static int GetAliveEnemyCount();
    static SceneObject* centerBattle();

    // Only kept: the spawn arcs follow `coneAngle`.
    void SetAngle(float start, float end);
    // In degrees, passing through 0 when the start lies beyond the end.
    static float GetRandomAngleInRange(float start, float end);
    static Routine SpawnBoss(int count);

    // Spawning waits while more than this many are alive.
    int MaxAliveEnemies = 50;
    // Enemies appear on two arcs of this radius and this many degrees, straight above and below the centre.
    float radiusSpawnEnemy = 0;
    float coneAngle = 60;
    bool spawnTop = true;
    bool spawnBottom = true;
    float startAngle = 0;
    float endAngle = 360;

private:
    Routine IESpawnWave(int wave);
    Routine IESpawnEntry(EnemySpawnInfo entry);
    Until MaySpawn() const;
    Vector3 GetValidSpawnPosition(int maxAttempts, float minDistance) const;
    Vector3 GetRandomPointAround() const;

    Handle<BaseCastle> _playerCastle;
    // Of the current entry's enemies so far.
    std::vector<Vector3> _spawnedPositions;
    RoutineHandle _spawnCts;
    bool _isSpawnEnemyAll = false;
    bool _spawnPaused = false;
    int _currentLevelPlaying = 0;
};

} // namespace Games::Scripts::Core::Battle

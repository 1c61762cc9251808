#include "app/sound/GameSound.h"

#include "app/sound/WeaponSound.h"
#include "data/settings/StoredSoundSettings.h"
#include "foundation/sound/AudioManager.h"

namespace Games::Scripts::App {

namespace {

// A busy fight starts some 40 sounds a second, of a quarter of a second each.
constexpr int MAX_SOURCES = 20;

// The keys of an effect whose recipe lists that many variants.
std::vector<std::string> Variants(const std::string& name, int count)
{
    std::vector<std::string> keys;
    for (int variant = 1; variant <= count; ++variant) {
        keys.push_back("sound/" + name + "-" + std::to_string(variant));
    }
    return keys;
}

// Every clip is baked to the same peak, so these volumes are the whole mix; `scripts/loudness` measures it. A phone's
// small speaker wants about -18 LUFS: the music alone gives some -21 at home, and a first battle's effects bring the
// whole to that. Shots and hits, which come in streams, are the quietest effects; a death, a blast and above all a blow
// on the castle stand out from those, by no more than 3 LU over the middle of the effects.
std::vector<AudioInfoWithType> Entries()
{
    constexpr bool LOOPS = true;
    return {
        {AudioType::BackGround, {"sound/march"}, 0.5F, LOOPS},
        {AudioType::ButtonClick, {"sound/click"}, 0.55F},
        {AudioType::SFX_EnemyHit, Variants("enemy-hit", 4), 0.43F},
        {AudioType::SFX_EnemyDeath, Variants("enemy-death", 4), 0.42F},
        {AudioType::SFX_EnemySpawn, Variants("castle-hit", 3), 0.66F},
        {WeaponSound::BOW, Variants("bow", 4), 0.31F},
        {WeaponSound::GUN, Variants("gun", 4), 0.46F},
        {WeaponSound::MAGIC, Variants("magic", 4), 0.2F},
        {WeaponSound::LAUNCH, Variants("launch", 3), 0.37F},
        {WeaponSound::BLAST, Variants("blast", 3), 0.42F},
    };
}

} // namespace

void BuildGameSound(SceneObject& object)
{
    auto& manager = object.Add<AudioManager>();
    manager.musicSource = object.Add<AudioSource>();
    manager.audioInfos = Entries();
    manager.maxSource = MAX_SOURCES;
    manager.settings = std::make_unique<Model::StoredSoundSettings>();
}

} // namespace Games::Scripts::App

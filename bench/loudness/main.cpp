// loudness
//
// Plays the real game as a player would and measures what its mixer sends out with an EBU R128 meter. It prints one
// `name value` line for each figure:
//   home_*     the home page of a first run, through one whole loop of the music
//   battle_*   the first battle, from the tap on the fight button until the result opens, also with the effects alone
//   crowd_*    the fullest battle: 51 enemies under four heroes, for 15 s, with everything on, with the music alone and
//              with the effects alone
//   effect_*   each effect's loudest variant, alone at its volume in the game
// Loudness is in LUFS, true peak in dBTP; `clipped` counts the samples at or beyond full scale.

#include "game/FullestBattle.h"
#include "game/Reach.h"
#include "game/ScriptedPlayer.h"
#include "harness/MixedSound.h"
#include "loudness/Meter.h"

#include "data/settings/GameSettingsModel.h"
#include "engine/audio/AudioClip.h"
#include "foundation/sound/AudioManager.h"

#include <cstdio>
#include <iostream>

namespace Loudness {
namespace {

using namespace Games::Scripts;
using namespace Testing;

constexpr double FRAME_TIME = 1.0 / 60;
constexpr int CROWD = 51;
constexpr float CROWD_SECONDS = 15;
// Long enough for the longest effect to ring out.
constexpr float EFFECT_SECONDS = 1.6F;

// The game with its sound, heard frame by frame.
class HeardGame final : public GameHarness {
public:
    HeardGame()
    {
        settings.output = Output::OffscreenWithSound;
        // A small phone's: the sound is the same at any size, and the drawing quicker.
        settings.screenSize = {540, 960};
        frameTime = FRAME_TIME;
        _sound.listener = [this](std::span<const float> samples) {
            if (meter != nullptr) {
                meter->Add(samples);
            }
        };
    }

    // From the start of a first run, until the fight page takes a tap.
    void ReachHome()
    {
        Launch();
        Await(*this, "the fight page", [] { return FindTappable("FightBtn") != nullptr; });
        if (!_sound.IsOpen()) {
            throw std::runtime_error("The game did not open its sound device");
        }
    }

    // Steps that long into a new meter.
    void Listen(Meter& into, float seconds)
    {
        meter = &into;
        StepSeconds(seconds);
        meter = nullptr;
    }

    Meter* meter = nullptr;

private:
    void StepFrame() override
    {
        GameHarness::StepFrame();
        _sound.Advance(frameTime);
    }

    MixedSound _sound;
};

void Print(const std::string& name, double value)
{
    std::printf("%s %.2f\n", name.c_str(), value);
    // Each figure as soon as it is known, since the whole takes minutes.
    std::fflush(stdout);
}

void PrintLevels(const std::string& stretch, const Meter& meter)
{
    Print(stretch + "_loudness_lufs", meter.Integrated());
    Print(stretch + "_true_peak_dbtp", meter.TruePeak());
    Print(stretch + "_clipped_samples", static_cast<double>(meter.Clipped()));
}

// Both switches are on in a first run. Setting one announces it even when nothing changes, and the music would begin
// again at that.
void SwitchOffUnless(Model::BooleanVar& setting, bool isOn)
{
    if (!isOn) {
        setting.SetValue(false);
    }
}

// From the start of a first run: the home page for a loop of the music, then the first battle.
void PlayFirstRun(bool isMusicOn, Meter& home, Meter& battle)
{
    HeardGame game;
    game.ReachHome();
    SwitchOffUnless(Model::GameSettingsModel::Instance().IsMusicOn, isMusicOn);
    game.Listen(home, AudioManager::Instance().musicSource->Clip()->Length());

    game.meter = &battle;
    ScriptedPlayer player(game, NEWCOMER);
    player.StartBattle();
    player.Fight();
    game.meter = nullptr;
}

void MeasureFirstRun()
{
    Meter home;
    Meter battle;
    PlayFirstRun(true, home, battle);
    PrintLevels("home", home);
    PrintLevels("battle", battle);
    Print("battle_seconds", battle.Seconds());

    // The music plays no part in the game, so this is the same battle.
    Meter silentHome;
    Meter effects;
    PlayFirstRun(false, silentHome, effects);
    Print("battle_effects_lufs", effects.Integrated());
    if (effects.Seconds() != battle.Seconds()) {
        throw std::runtime_error("The first battle went otherwise without its music");
    }
}

// What the crowd sounds like with each of the player's two switches as given.
Meter MeasureCrowd(bool isMusicOn, bool isSoundOn)
{
    HeardGame game;
    game.ReachHome();
    // The sound switch keeps effects from starting, but lets the music that has begun play on.
    SwitchOffUnless(Model::GameSettingsModel::Instance().IsMusicOn, isMusicOn);
    SwitchOffUnless(Model::GameSettingsModel::Instance().IsSoundOn, isSoundOn);
    StartEmptyBattle(game);
    GatherCrowd(game, CROWD);
    game.frameTime = FRAME_TIME;

    Meter meter;
    game.Listen(meter, CROWD_SECONDS);
    if (!IsCrowdHeld(CROWD)) {
        throw std::runtime_error("The fullest battle did not stay as it was set up");
    }
    return meter;
}

void MeasureCrowds()
{
    const Meter all = MeasureCrowd(true, true);
    PrintLevels("crowd", all);
    Print("crowd_music_lufs", MeasureCrowd(true, false).Integrated());
    Print("crowd_effects_lufs", MeasureCrowd(false, true).Integrated());
}

void MeasureEffects()
{
    HeardGame game;
    game.ReachHome();
    SwitchOffUnless(Model::GameSettingsModel::Instance().IsMusicOn, false);
    for (const AudioInfoWithType& entry : AudioManager::Instance().audioInfos) {
        if (entry.isLoop) {
            continue;
        }
        double loudest = -HUGE_VAL;
        double peak = -HUGE_VAL;
        for (const AudioClipReference& clip : entry.clipReferences) {
            BaseAudio variant;
            variant.clipRef = clip;
            variant.volume = entry.volume;
            AudioManager::PlayAudio(variant);
            Meter meter;
            game.Listen(meter, EFFECT_SECONDS);
            loudest = std::max(loudest, meter.LoudestMomentary());
            peak = std::max(peak, meter.TruePeak());
        }
        // "sound/bow-1" and its fellows are the bow's.
        std::string name = entry.clipReferences.front().Key();
        name = name.substr(name.find('/') + 1);
        if (entry.clipReferences.size() > 1) {
            name.resize(name.rfind('-'));
        }
        Print("effect_" + name + "_momentary_lufs", loudest);
        Print("effect_" + name + "_true_peak_dbtp", peak);
    }
}

} // namespace
} // namespace Loudness

int main()
{
    try {
        Loudness::MeasureFirstRun();
        Loudness::MeasureCrowds();
        Loudness::MeasureEffects();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "loudness: " << error.what() << '\n';
        return 1;
    }
}

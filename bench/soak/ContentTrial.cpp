/*
 * Spoils one file of a linked copy of the content, then plays a short game on it. The game first
 * makes its save on the whole content and is stopped before the folder is exchanged. The seed's
 * remainder chooses the kind of file, and Chance the file and the damage. The trial passes if the
 * game plays on, or if it stops with an error that names the file; other failures are passed on
 * with the damage written before them.
 */
#include "engine/assets/Assets.h"
#include "engine/storage/Files.h"
#include "soak/Damage.h"
#include "soak/Monkey.h"
#include "soak/Saves.h"

namespace Soak {
namespace {

using namespace Engine;
namespace fs = std::filesystem;

struct Target {
    const char* name;
    const char* folder;
    // Pictures are unpacked only to be drawn, and sounds only to be played.
    Output output;
};

constexpr Target DATA{"data files", "data", Output::None};
constexpr Target ATLASES{"atlases", "atlases", Output::Offscreen};
// The empty folder stands for the content folder itself, and AnyFileOf looks only at the files
// directly in it.
constexpr Target FONT{"fonts", "", Output::Offscreen};
constexpr Target SOUNDS{"sounds", "sound", Output::OffscreenWithSound};
constexpr Target SHADERS{"shaders", "shaders", Output::Offscreen};
// Data files take every second place, and so half of the seeds. Seed 13, for example, leaves 3 and
// gets the font.
constexpr std::array TARGETS{DATA, ATLASES, DATA, FONT, DATA, SOUNDS, DATA, ATLASES, DATA, SHADERS};

constexpr Vector2 DRAWN_SCREEN_SIZE{135, 240};
constexpr double STAY_AT_HOME = 8;
// Other numbers may make another game, such as one whose enemies never arrive; it can always be left.
constexpr double LONGEST_FIGHT = 150;
constexpr double LONGEST_DRAWN_FIGHT = 8;
constexpr int DAMAGES_TO_A_LOSS = 20;

// Folders are made only for the files in them. The source path should be absolute, as a relative
// link is resolved from the folder that holds the link.
void LinkFiles(const fs::path& from, const fs::path& to)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path link = to / entry.path().lexically_relative(from);
        if (entry.is_regular_file()) {
            fs::create_directories(link.parent_path());
            fs::create_symlink(entry.path(), link);
        }
    }
}

// Draws an extension first, then a file: one .json beside fifty .ogg is drawn half of the time.
// Map and set are sorted, so the order in which the disk lists the files does not change what a
// seed draws. The folder must hold at least one file.
fs::path AnyFileOf(const fs::path& folder, Chance& chance)
{
    std::map<fs::path, std::set<fs::path>> byExtension;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            byExtension[entry.path().extension()].insert(entry.path());
        }
    }
    return chance.AnyOf(chance.AnyOf(byExtension).second);
}

// The file is a link into the real content, and is replaced rather than written through.
std::string Spoil(const fs::path& file, Chance& chance)
{
    std::string bytes = Files::Read(file);
    fs::remove(file);
    if (chance.OneIn(DAMAGES_TO_A_LOSS)) {
        return "missing";
    }
    // Entries are repeated to weigh them: a .json file gets Number in three cases of six and each
    // other way in one. For .sprites, Bytes and Number are even, and other files get only Bytes.
    std::vector ways{Damage::Bytes};
    if (file.extension() == ".json") {
        ways.insert(ways.end(), {Damage::JsonType, Damage::JsonShape, Damage::Number, Damage::Number, Damage::Number});
    } else if (file.extension() == ".sprites") {
        ways.push_back(Damage::Number);
    }
    std::string deed = chance.AnyOf(ways)(bytes, chance);
    Files::Write(file, bytes);
    return deed;
}

// Has to come before the game is started again. The variables hold for the whole process, not just
// for this game.
void UseOutput(Game& game, Output output)
{
    game.settings.output = output;
    if (output != Output::None) {
        game.settings.screenSize = DRAWN_SCREEN_SIZE;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The software renderer would take every core for each trial.
        setenv("LP_NUM_THREADS", "0", 1);
    }
}

void Play(Game& game, const Trial& trial, Chance& chance)
{
    game.StartGame();
    Trial aftermath = trial.Uncounted();
    Monkey monkey(game, aftermath, chance);
    // Raises the shortest frame to the longest, so that few frames cover the seconds played.
    monkey.shortestFrame = Monkey::LONGEST_FRAME;
    monkey.Browse(STAY_AT_HOME);
    monkey.Fight(game.settings.output == Output::None ? LONGEST_FIGHT : LONGEST_DRAWN_FIGHT);
    monkey.Rest();
}

// A short battle does not come to every sound.
void LoadClip(Game& game, const fs::path& file)
{
    const auto load = Assets::LoadAudioClip("sound/" + file.stem().string());
    Require(game.StepUntil([&load] { return load.IsDone(); }), "the sound never loads");
    if (!load.HasSucceeded()) {
        // Logged like an error of the game's own, so that ReadLog below keeps it and HasErrorAbout
        // can find it for the outcome.
        Log::Error(load.Error());
        Require(load.Error().find(file.filename()) != std::string::npos, "the error names no file: {}", load.Error());
    }
    game.ReadLog();
}

} // namespace

void PlayOnDamagedContent(Trial& trial)
{
    Chance chance(trial.seed);
    Game game(trial);
    StartOnNewSave(game, SaveKind::Rich, chance);
    // The save was made on undamaged content, so what goes wrong from here on comes from the
    // damaged file.
    game.Stop();

    const fs::path content = trial.folder / "content";
    LinkFiles(game.settings.contentFolder, content);
    game.settings.contentFolder = content;

    const Target& target = TARGETS.at(trial.seed % TARGETS.size());
    const fs::path file = AnyFileOf(content / target.folder, chance);
    const std::string name = file.filename();
    const std::string deed = fmt::format("{}, {}", name, Spoil(file, chance));
    trial.Narrate(deed);
    UseOutput(game, target.output);

    const char* outcome = "played";
    try {
        try {
            Play(game, trial, chance);
            if (file.extension() == ".ogg") {
                LoadClip(game, file);
            }
            outcome = game.HasErrorAbout(name) ? "named, and played" : outcome;
        } catch (const Failure&) {
            // Caught ahead of the runtime errors, so that a failed check is not taken for the
            // game's refusal of the file.
            throw;
        } catch (const std::runtime_error& refusal) {
            // The game's `main` prints this, and exits.
            trial.Narrate(refusal.what());
            // What was logged before the stop is still read, and an exception among it fails the
            // trial.
            game.ReadLog();
            Require(std::string_view(refusal.what()).find(name) != std::string_view::npos,
                    "the game stopped without naming the file: {}", refusal.what());
            outcome = "named, and refused";
        }
    } catch (const std::exception& error) {
        throw Failure(fmt::format("{}: {}", deed, error.what()));
    }
    ++trial.tally[fmt::format("damaged {}: {}", target.name, outcome)];
}

} // namespace Soak

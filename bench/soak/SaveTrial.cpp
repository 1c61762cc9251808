/*
 * Damages a rich save in one way, starts the game on it, and then plays on to see that it still
 * works. The seed picks a method of Vandal, which spoils a store file, a stored value or the text
 * inside a record. Each restarts the game and demands that the damage was either named and set
 * aside or read under the limits of its check. Damage is drawn from the trial's Chance, and a
 * failure is thrown again with the deed in front, so that the report tells what was done to the
 * save.
 */
#include "data/records/PlayerModel.h"
#include "data/settings/GameSettingsModel.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/storage/EncryptUtils.h"
#include "foundation/storage/LocalStorageUtils.h"
#include "soak/Damage.h"
#include "soak/Monkey.h"
#include "soak/Saves.h"

#include <nlohmann/json.hpp>

#include <regex>

namespace Soak {
namespace {

using namespace Games::Scripts;
namespace fs = std::filesystem;
namespace EncryptUtils = Utils::DataHelper::EncryptUtils;

// Stored values besides the records. They may be missing from the store, and need not be set aside
// when damaged.
constexpr std::array OTHER_KEYS{"mk", "sk", "notifyId", "time_first_install", "f_pass_loading"};
constexpr float SHORTEST_FRAME = 0.06F;
constexpr double STAY_AT_HOME = 20;

// A save that is sound to the letter, but that no play could lead to: every match in a record is replaced.
struct Oddity {
    // The record whose decrypted text is changed.
    const char* key;
    // A regular expression. One that begins with Level" also matches longer field names that end
    // in Level.
    const char* pattern;
    const char* replacement;
};

// Some replacements only put a character in front of the number: an id of 1 becomes 91, and an
// UpgradeId of 3 becomes -3. The last amount is the largest that a 32-bit int holds, so that
// adding anything would overflow it.
constexpr std::array<Oddity, 12> ODDITIES{{
    {"HeroData", "true", "false"},
    {"HeroData", R"("HeroId":)", R"("HeroId":9)"},
    {"HeroData", R"("HeroId":[12])", R"("HeroId":0)"},
    {"HeroData", R"("HeroId":\d)", R"("HeroId":2)"},
    {"HeroData", R"("UpgradeId":)", R"("UpgradeId":-)"},
    {"HeroData", R"(Level":\d+)", R"(Level":0)"},
    {"HeroData", R"(Level":\d+)", R"(Level":2000000000)"},
    {"PlayerProgressData", R"(Level":\d+)", R"(Level":0)"},
    {"PlayerProgressData", R"(Level":\d+)", R"(Level":2000000000)"},
    {"CastleData", R"(Level":\d+)", R"(Level":0)"},
    {"CastleData", R"(Level":\d+)", R"(Level":2000000000)"},
    {"CurrencyData", R"(Amount":\d+)", R"(Amount":2147483647)"},
}};

// The values as they are stored, still encrypted.
std::map<std::string, std::string> StoredRecords()
{
    std::map<std::string, std::string> records;
    for (const char* key : RECORD_KEYS) {
        records[key] = KeyValueStore::GetString(key);
    }
    return records;
}

// With everything read that the game would read in time.
void Restart(Game& game)
{
    game.StartGame();
    // The results of these reads are dropped: what counts is that each record and setting is
    // loaded now. The log is read last, so that it includes what the loading wrote.
    Holdings::InMemory();
    GameSettingsModel::Instance().IsMusicOn.Value();
    GameSettingsModel::Instance().IsSoundOn.Value();
    game.ReadLog();
}

// Both are needed: an error that names the key, and the damaged value kept unchanged under the key
// with ".damaged" added. The quotes keep a key from being found inside a longer name.
bool IsSetAside(const Game& game, const std::string& key, const std::string& value)
{
    return game.HasErrorAbout("'" + key + "'") && KeyValueStore::GetString(key + ".damaged") == value;
}

// A value that cannot even be decrypted is no JSON either. JSON of the wrong shape still passes.
bool IsJson(const std::string& stored)
{
    try {
        return nlohmann::json::accept(EncryptUtils::Decrypt(stored));
    } catch (const std::exception&) {
        return false;
    }
}

// Each of the three takes the running game, and leaves it running on the damaged save.
class Vandal final {
public:
    Vandal(Game& game, Trial& trial, Chance& chance) : _game(game), _trial(trial), _chance(chance) {}

    // Three outcomes are allowed: the file is set aside as a whole, the store opens but a record
    // in it is set aside, or all is read and the holdings are the same as before.
    void DamageStoreFile()
    {
        // The journal then holds progress too.
        PlayerModel::CurrencyData().Add(CurrencyType::Gold, 1);
        // Taken before the stop, since the records are compared with it after the restart.
        const Holdings before = Holdings::InMemory();
        const fs::path file = StopAndChooseFile();
        std::string bytes = Files::Read(file);
        Note("store files", file.filename(), Damage::Bytes(bytes, _chance));
        Files::Write(file, bytes);
        Restart(_game);

        // The journal's suffix goes behind the number: store.db-wal is looked for as
        // store.db.damaged-1-wal.
        const std::string suffix = file.filename() == "store.db" ? "" : "-wal";
        const fs::path aside = file.parent_path() / ("store.db.damaged-1" + suffix);
        if (fs::exists(aside)) {
            Require(Files::Read(aside) == bytes, "the damaged file was changed before it was set aside");
            Require(_game.HasErrorAbout("store.db"), "no error names the damaged file");
            Count("set aside");
        } else if (std::ranges::any_of(RECORD_KEYS, [this](const std::string& key) {
                       return _game.HasErrorAbout(key) && KeyValueStore::HasKey(key + ".damaged");
                   })) {
            Count("set aside");
        } else {
            const Holdings after = Holdings::InMemory();
            // Changed holdings pass only when store.db itself was left without a single byte. An
            // emptied journal gets no such exception.
            Require(after == before || (bytes.empty() && suffix.empty()), "progress was lost without a word: {}",
                    before.DescribeChangesTo(after));
            Count("read");
        }
    }

    void DamageStoredValue()
    {
        const bool isRecord = !_chance.OneIn(3);
        const std::string key = isRecord ? _chance.AnyOf(RECORD_KEYS) : _chance.AnyOf(OTHER_KEYS);
        // A key that is not in the store yet gets an encrypted empty object, so that there is
        // something to damage.
        std::string value = KeyValueStore::HasKey(key) ? KeyValueStore::GetString(key) : EncryptUtils::Encrypt("{}");
        // Damage::Bytes changes the value in place and returns its description, so the lines below
        // see the damaged value.
        Note("stored values", key, Damage::Bytes(value, _chance));
        Replace(key, value, isRecord && !IsJson(value));
    }

    // Works on the decrypted text and encrypts it again, so the damage lies in the content and not
    // in the encryption.
    void DamageRecord()
    {
        const Oddity* oddity = _chance.OneIn(3) ? &_chance.AnyOf(ODDITIES) : nullptr;
        const std::string key = oddity != nullptr ? oddity->key : _chance.AnyOf(RECORD_KEYS);
        std::string text = LocalStorageUtils::GetString(key);

        // Number stands twice to be drawn more often.
        constexpr std::array WAYS{Damage::JsonType, Damage::JsonShape, Damage::Number, Damage::Number};
        const auto damage = oddity != nullptr ? nullptr : _chance.AnyOf(WAYS);
        if (oddity != nullptr) {
            text = std::regex_replace(text, std::regex(oddity->pattern), oddity->replacement);
        }
        Note("records", key, oddity != nullptr ? fmt::format("every {}", oddity->replacement) : damage(text, _chance));
        // Only a wrong JSON type must be set aside. For an oddity damage is null, so the game may
        // read it or set it aside.
        Replace(key, EncryptUtils::Encrypt(text), damage == Damage::JsonType);
    }

    std::string deed;

private:
    // Half the time the files are left as a kill leaves them, with the journal beside the store.
    fs::path StopAndChooseFile()
    {
        const fs::path& folder = _game.settings.dataFolder;
        if (_chance.OneIn(2)) {
            _game.Stop();
            return folder / "store.db";
        }
        _game.Step();
        const fs::path copy = _trial.folder / "copy";
        // Copied while the game still runs, before the stop can tidy up the files. The restart
        // then uses the copy through the settings.
        fs::copy(folder, copy);
        _game.Stop();
        _game.settings.dataFolder = copy;
        return copy / (_chance.OneIn(2) ? "store.db" : "store.db-wal");
    }

    void Replace(const std::string& key, const std::string& value, bool isUnreadable)
    {
        std::map<std::string, std::string> others = StoredRecords();
        others.erase(key);
        KeyValueStore::SetString(key, value);
        Restart(_game);

        const bool isSetAside = IsSetAside(_game, key, value);
        // A readable value may be set aside as well, but an unreadable one must be.
        Require(isSetAside || !isUnreadable, "the damaged value was not kept and named");
        for (const auto& [other, stored] : others) {
            // The game adds entries as it looks at them, but keeps what there was.
            Require(!KeyValueStore::HasKey(other + ".damaged")
                        && KeyValueStore::GetString(other).size() >= stored.size(),
                    "{} was harmed too", other);
        }
        Count(isSetAside ? "set aside" : "read");
    }

    // Has to come before Count, which uses the kind to build names such as "damaged records:
    // read".
    void Note(const char* kind, const std::string& what, const std::string& how)
    {
        _kind = kind;
        deed = fmt::format("{}, {}", what, how);
        _trial.Narrate(deed);
    }

    void Count(const char* outcome) { ++_trial.tally[fmt::format("damaged {}: {}", _kind, outcome)]; }

    Game& _game;
    Trial& _trial;
    Chance& _chance;
    // Points to the literals passed to Note, so nothing has to free it.
    const char* _kind = "";
};

} // namespace

void PlayOnDamagedSave(Trial& trial)
{
    Chance chance(trial.seed);
    Game game(trial);
    StartOnNewSave(game, SaveKind::Rich, chance);

    // DamageRecord stands twice, so trials with consecutive seeds spend half their number on it.
    // Seed 7 gives 7 % 4 = 3, a record.
    constexpr std::array TARGETS{&Vandal::DamageStoreFile, &Vandal::DamageStoredValue, &Vandal::DamageRecord,
                                 &Vandal::DamageRecord};
    Vandal vandal(game, trial, chance);
    try {
        (vandal.*TARGETS.at(trial.seed % TARGETS.size()))();

        // Battles played here stay out of the tally, so they cannot stand in for those that a full
        // run must show.
        Trial aftermath = trial.Uncounted();
        Monkey monkey(game, aftermath, chance);
        monkey.shortestFrame = SHORTEST_FRAME;
        monkey.Browse(STAY_AT_HOME);
        monkey.Fight();
        monkey.Rest();
    } catch (const std::exception& error) {
        throw Failure(fmt::format("{}: {}", vandal.deed, error.what()));
    }
}

} // namespace Soak

// Holds the battle's heroes and dice to the upgrade cards claimed in it. Each card, claimed by a tap or with all the
// others, must change the battle as it says and once, by the time that its choice is done; and nothing else may change
// what the cards change. The referee owns it.
#pragma once

#include "data/upgrades/PlusSideValue.h"
#include "engine/core/Handle.h"
#include "soak/Trial.h"

#include <array>
#include <optional>
#include <vector>

namespace Games::Scripts {
struct SpecialSkillSignal;
}

namespace Soak {

class CardCheck final : public Engine::Tracked {
public:
    // What the cards change of one hero slot.
    struct Slot {
        // 0 while nobody stands there.
        int heroId = 0;
        std::array<int, Games::Scripts::DIE_FACES> shots{};
        float cooldown = 0;
        // The id and the level of each special skill, in the order of their winning.
        std::vector<std::pair<int, int>> skills;

        bool operator==(const Slot&) const = default;
    };

    explicit CardCheck(Tally& tally);

    // After each frame.
    void CheckFrame();

    // The slots of the running battle, in their order.
    static std::vector<Slot> Read();

private:
    void OnSide(int heroId, const std::vector<Games::Scripts::PlusSideValue>& values);
    void OnCooldown(int heroId);
    void OnSpecial(const Games::Scripts::SpecialSkillSignal& special);
    void OnNewHero(int heroId);
    // Counts the card, and returns the slot that it changes, if that hero has one.
    Slot* Claim(int heroId, std::string_view kind, std::string_view says);

    Tally& _tally;
    // What the battle should be, with every card claimed so far. Empty outside a battle.
    std::optional<std::vector<Slot>> _expected;
    // The cards of the choice that is being claimed: whose each is, and what it says.
    std::vector<std::pair<int, std::string>> _claims;
    bool _isChoiceDone = false;
};

} // namespace Soak

// The screens on which the player looks after what has been won: the hero list with its popup, the hero detail screen
// and the skill book.
#pragma once

namespace Games::Scripts::App {

void RegisterHeroList();
void RegisterNewHeroPopup();
void RegisterHeroDetail();
void RegisterSkillBook();

inline void RegisterCollectionScreens()
{
    RegisterHeroList();
    RegisterNewHeroPopup();
    RegisterHeroDetail();
    RegisterSkillBook();
}

} // namespace Games::Scripts::App

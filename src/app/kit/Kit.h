// The kit of styled parts that every interface template is composed from. Each `Add...` makes a named child of its
// first argument (an object, or any component of one) at a `Spot`. Sizes are canvas units, and y points up.
//
//     using namespace Kit;
//
//     void BuildRevivePopup(RevivePopup& popup)
//     {
//         LayoutRect& sheet = AddDialog(FramePopup(popup), "Revive?", {860, 760});
//         AddImage(sheet, "Heart", AtTop({0, -270}), "emblem-revive");
//         AddLabel(sheet, "About", AtCenter({0, -70}, {700, 100}), "The castle has fallen!", Text::BODY);
//         popup.RewardBtn = AddButton(sheet, "Revive", AtBottom({0, 160}), ButtonColor::Green, "Revive");
//     }
#pragma once

#include "app/kit/Buttons.h"
#include "app/kit/Frames.h"
#include "app/kit/Labels.h"
#include "app/kit/Meters.h"
#include "app/kit/Palette.h"
#include "app/kit/Pictures.h"
#include "app/kit/Placement.h"

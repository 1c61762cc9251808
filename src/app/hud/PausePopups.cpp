/*
 * Builds the contents of two popups from the kit's parts and registers one builder for each popup
 * type. A builder frames the popup's root, puts a dialog sheet in the safe area it gets back, and
 * stores the buttons it makes in the popup's fields. Those fields are how the popup reaches its
 * controls, so a control that is renamed or moved here must still be assigned.
 */
#include "app/hud/PausePopups.h"

#include "app/ViewCatalogues.h"
#include "app/kit/Kit.h"
#include "screens/pause/RevivePopup.h"
#include "screens/pause/SettingPopup.h"

namespace Games::Scripts::App {
namespace {

using namespace Kit;
using namespace UI::Popups;

UI::CustomSelectButton& AddSetting(Parent sheet, const std::string& name, float y, std::string_view iconKey)
{
    const Image& row = AddPanel(sheet, name + "Row", AcrossTop(y, 144, 76), Panel::LightWell);
    AddImage(row, "Icon", AtLeft({82, 0}, {100, 100}), iconKey);
    AddLabel(row, "Name", AtLeft({300, 2}, {290, 80}), name, Text::INK_HEADING.Aligned(Anchor::LEFT));
    // The toggle takes the bare name, and its row the name with "Row" added: "Music" sits within
    // "MusicRow".
    return AddToggle(row, name, AtRight({-116, 0}));
}

void BuildSettingPopup(SettingPopup& popup)
{
    LayoutRect& sheet = AddDialog(FramePopup(popup), "Settings", {840, 1000}, RibbonColor::Blue);
    popup.btnClose = AddIconButton(sheet, "Close", AtTopRight({-4, 62}), "icon-close", ButtonColor::Red);

    popup.musicBtn = AddSetting(sheet, "Music", -214, "icon-music");
    // The rows are 164 apart and 144 tall, which leaves a gap of 20 between them.
    popup.soundBtn = AddSetting(sheet, "Sound", -378, "icon-sound");

    popup.btnResume = AddButton(sheet, "Resume", AtBottom({0, 416}, {580, 176}), ButtonColor::Green, "Resume");
    popup.btnEndGame = AddButton(sheet, "EndGame", AtBottom({0, 240}, {440, 124}), ButtonColor::Red, "Leave Battle");
    AddLabel(sheet, "Warning", AcrossBottom(136, 52, 70), "Leaving earns no reward", Text::BODY.In(Palette::SOFT_INK));
}

void BuildRevivePopup(RevivePopup& popup)
{
    LayoutRect& sheet = AddDialog(FramePopup(popup), "Castle Fallen!", {840, 1090});
    popup.content = sheet.Object();

    AddRays(sheet, AtTop({0, -310}, {480, 480}), Palette::GOLD.base.WithAlpha(0.75F));
    // The sparkles are children of the heart and so float with it, while the rays belong to the
    // sheet and stay in place.
    const Image& heart = AddImage(sheet, "Heart", AtTop({0, -318}, {480, 336}), "emblem-revive");
    MakeBob(heart, 16, 1.8F);
    AddSparkles(heart, {{-270, 110}, {262, 130}, {230, -110}});

    AddLabel(sheet, "Offer", AcrossTop(-548, 72, 70), "Rebuild and fight on?", Text::INK_HEADING);
    AddLabel(sheet, "Rule", AcrossTop(-614, 52, 70), "You have one revive in each battle",
             Text::BODY.In(Palette::SOFT_INK));

    popup.RewardBtn = AddButton(sheet, "Revive", AtBottom({0, 326}, {580, 176}), ButtonColor::Green, "Revive");
    // At 124 tall this gets the small face, and the 176 of the button above it gets the large one.
    popup.ContinueBtn = AddButton(sheet, "GiveUp", AtBottom({0, 156}, {400, 124}), ButtonColor::Red, "Give Up");
}

} // namespace

void RegisterPausePopups()
{
    RegisterPopup<SettingPopup>(BuildSettingPopup);
    RegisterPopup<RevivePopup>(BuildRevivePopup);
}

} // namespace Games::Scripts::App

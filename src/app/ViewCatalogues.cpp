/*
 * Fills the screen and popup catalogues: both are registered as resources that start empty, and
 * each view then gets its template and its catalogue entry in one step.
 */
#include "app/ViewCatalogues.h"

#include "engine/assets/Resources.h"
#include "ui/views/PopupData.h"
#include "ui/views/ScreenData.h"

namespace Games::Scripts::App {

void RegisterViewCatalogues()
{
    Resources::Register(UI::ScreenData::PATH, [] { return std::make_unique<UI::ScreenData>(); });
    Resources::Register(UI::PopupData::PATH, [] { return std::make_unique<UI::PopupData>(); });
}

void AddToScreenCatalogue(const std::string& typeName, ObjectTemplate::Builder build)
{
    // The template and the reference below share one key, so both must use the same `typeName`.
    ObjectTemplate::Register(typeName, std::move(build));
    UI::UIView<>::ScreenData().screens.push_back({typeName, UI::UIViewReference(typeName)});
}

void AddToPopupCatalogue(const std::string& typeName, ObjectTemplate::Builder build)
{
    ObjectTemplate::Register(typeName, std::move(build));
    UI::UIPopup<>::PopupData().popups.push_back({typeName, UI::UIPopupReference(typeName)});
}

} // namespace Games::Scripts::App

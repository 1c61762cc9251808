// The screen and popup catalogues, and the one line that gives a view class its template:
//
//     RegisterScreen<HomeHeroScreen>(BuildHeroScreen); // void BuildHeroScreen(HomeHeroScreen& screen)
//
// The builder is handed the view on its new root, and begins with `Kit::FrameScreen` or `Kit::FramePopup`. The loader
// runs it once more to see what the template carries, so it only builds: it registers and spawns nothing.
#pragma once

#include "engine/canvas/LayoutRect.h"
#include "engine/core/TypeName.h"
#include "foundation/Prelude.h"

namespace Games::Scripts::App {

// Both start empty.
void RegisterViewCatalogues();

// The template's key is the view's class name.
void AddToScreenCatalogue(const std::string& typeName, ObjectTemplate::Builder build);
void AddToPopupCatalogue(const std::string& typeName, ObjectTemplate::Builder build);

template <class T>
void RegisterScreen(std::function<void(T&)> build)
{
    AddToScreenCatalogue(ShortTypeName<T>(), [build](SceneObject& root) { build(root.Add<T>()); });
}

template <class T>
void RegisterPopup(std::function<void(T&)> build)
{
    AddToPopupCatalogue(ShortTypeName<T>(), [build](SceneObject& root) { build(root.Add<T>()); });
}

} // namespace Games::Scripts::App

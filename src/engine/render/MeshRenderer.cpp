/*
 * Draws a mesh in up to two steps: its triangles through the solid painter, then the material's
 * sprite on each panel whose front the camera sees. One brush serves both steps, and its colour
 * changes in between.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Context.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/meshes/SolidPainter.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

MeshRenderer::MeshRenderer(MeshRef shown, MaterialRef material) : mesh(std::move(shown))
{
    SetSharedMaterial(std::move(material));
}

void MeshRenderer::Draw(DrawList& list)
{
    if (!mesh) {
        return;
    }
    const Affine& placement = Object().LocalToWorld();
    Brush brush = MakeBrush(SharedMaterial() ? SharedMaterial()->sprite : Sprite{});
    if (!mesh->triangles.empty()) {
        Context::Get<SolidPainter>().Paint(*mesh, placement, {brush, inkColor, outlineWidth}, list);
        // Panels without a picture add nothing to a solid. A mesh without triangles does not come
        // here, so it draws its panels even when the sprite is empty.
        if (!brush.sprite) {
            return;
        }
        // The solid has taken the colour already, so its pictures keep just the alpha: a red brush
        // at alpha 0.5 goes on as white at 0.5.
        brush.color = Colors::WHITE.WithAlpha(brush.color.a);
    }
    for (const Affine& panel : mesh->panels) {
        const Affine panelToWorld = placement * panel;
        if (list.View().SeesFrontOf(panelToWorld)) {
            list.SetTransform(panelToWorld);
            list.AddSprite(brush, {{-0.5F, -0.5F}, {0.5F, 0.5F}});
        }
    }
}

} // namespace Engine

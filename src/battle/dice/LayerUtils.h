// Moves whole objects between render layers.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts::Core::Battle::LayerUtils {

inline void SetLayerRecursively(SceneObject& object, Layer layer)
{
    object.ForEachInTree([layer](SceneObject& part) { part.SetRenderLayer(layer); });
}

} // namespace Games::Scripts::Core::Battle::LayerUtils

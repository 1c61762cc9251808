// The fixture of a test on a canvas that fills the screen, on which by default a unit is a pixel.
#pragma once

#include "engine/canvas/Button.h"
#include "harness/Pointer.h"
#include "support/EngineTest.h"

namespace Testing {

class CanvasTest : public EngineTest {
protected:
    void SetUp() override;

    Engine::LayoutRect& Root() const { return *_root; }
    // A child of the root. Its centre is given from the lower-left corner, as points on the screen are.
    Engine::LayoutRect& AddBox(std::string name, Engine::Vector2 center, Engine::Vector2 size) const;
    // A button whose clicks are noted in `clicks`, by its object's name.
    Engine::Button& AddButton(Engine::LayoutRect& rect);

    std::vector<std::string> clicks;

private:
    Engine::Handle<Engine::LayoutRect> _root;
};

testing::AssertionResult IsNear(const Engine::Rect& actual, const Engine::Rect& expected);

} // namespace Testing

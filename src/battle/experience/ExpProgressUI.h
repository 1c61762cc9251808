// The experience bar of the battle's HUD, which owns it.
#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Games::Scripts::Core::Battle {

class ExpProgressUI final : public Component {
public:
    void OnChangeExp(float current, float required) const;

    Handle<Label> expText;
    Handle<Image> expProgressBar;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

} // namespace Games::Scripts::Core::Battle

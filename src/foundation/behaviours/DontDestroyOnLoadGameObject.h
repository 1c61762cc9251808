// Makes its object outlive scene changes.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts {

class DontDestroyOnLoadGameObject final : public Component {
private:
    void WhenCreated() override { Object().SurviveSceneChanges(); }
};

} // namespace Games::Scripts

// One step of a tutorial: a spotlight, a text, and a pointer that traces a path over and over. Its object is active
// only during a step, which runs on scaled time.
#pragma once

#include "engine/canvas/Label.h"
#include "engine/canvas/UiGroup.h"
#include "ui/tutorial/FocusItem.h"

namespace Games::Scripts::UI {

class TutorialFocusItem final : public Component {
public:
    // The positions are in the world, and the size in canvas units.
    void ShowViews(Vector3 position, Vector2 size, std::vector<Vector3> blockPositions);
    void ShowArrows(const std::vector<Vector3>& blockPositions);
    void CloseCompleteStep();
    void FailOnTutorial() const;

    Handle<Label> mainTitleTxt;
    Handle<Label> descriptionTxt;
    Handle<FocusItem> focusItem;
    Handle<SceneObject> arrow;
    Handle<UiGroup> arrowGroup;
    Handle<UiGroup> textGroup;
    // For each point of the path.
    float timeMove = 0.05F;

private:
    void StopArrow();

    Sequence _moveArrowSeq;
};

} // namespace Games::Scripts::UI

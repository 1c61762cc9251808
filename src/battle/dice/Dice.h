// The die of a hero slot, which owns it. It rolls on the battle's clock, and shows off an upgrade on the real one.
// Hiding it ends whatever it was doing and puts it back at rest on face 1.
#pragma once

#include "data/upgrades/PlusSideValue.h"
#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

#include <array>
#include <functional>
#include <vector>

namespace Engine {
class MeshRenderer;
class ParticleEffect;
} // namespace Engine

namespace Games::Scripts::Core::Battle {

class SideData;

class Dice final : public Component {
public:
    using Callback = std::function<void()>;
    using LandedCallback = std::function<void(int face, SideData& sideData)>;
    // Local Euler angles for each face.
    using Poses = std::array<Vector3, DIE_FACES>;

    // Its local z when it lies in its slot.
    static constexpr float REST_DEPTH = -0.7F;
    // As the index of a highlight: whichever face is up.
    static constexpr int FACE_UP = 0;

    // Faces are numbered from 1.
    int CurrentSide() const { return _currentSide; }
    SideData& Side(int face) const;
    bool IsHighlighting() const { return _isHighlighting; }

    // Gives each face the best weapon that belongs on it and that the player has unlocked.
    void SetIconSide(int heroId) const;
    // Back to the counts that a battle starts with.
    void ClearSideData() const;

    void RollDice(int face, LandedCallback callback);
    void OnShot();

    // Both play out a claim and then report it done. `sideIndex` counts from 0, and the callback runs at the climax.
    void IncreaseSideCount(const std::vector<PlusSideValue>& values);
    RoutineHandle HighlightDice(int sideIndex, Callback callback = {});
    // Lifts it onto a layer above the interface, or puts it back and reports the claim done.
    void HighLight(bool on, std::string_view layer = "Dice") const;
    void Celebrate() const;

    Handle<MeshRenderer> mesh;
    std::array<Handle<SideData>, DIE_FACES> sideDatas;
    // Optional: plays when it drops in and when it is upgraded.
    Handle<ParticleEffect> sparkles;

    Ease jumpEase = Ease::OutQuad;
    Ease dropEase = Ease::InQuad;
    float jumpPower = 0;
    float jumpDuration = 0;

    // With that face up: at rest, and while it is shown off.
    Poses sideRots{{{0, 0, 0}, {-90, 0, 0}, {-90, 0, 90}, {-90, 0, -90}, {-270, 0, 0}, {-180, 0, -90}}};
    Poses upgradeRots{{{0, 0, -20}, {-70, 90, -90}, {290, 90, 0}, {-70, 90, -180}, {-290, -90, -90}, {-180, 0, -70}}};

private:
    void WhenCreated() override;
    void WhenDisabled() override;

    Vector3 RestPose() const;
    void StopMoving();
    Routine Highlight(int sideIndex, Callback callback);
    Routine GlideTo(Vector3 angles, float depth, float scale) const;

    int _currentSide = 1;
    bool _isHighlighting = false;
    Tween _scaleTween;
    Tween _landing;
};

} // namespace Games::Scripts::Core::Battle

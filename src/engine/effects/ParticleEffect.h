// Emits and draws particles. A richer effect is several of these, on one object or on objects under it.
//
//     auto& smoke = root.Add<ParticleEffect>(ParticleSettings{
//         .sprites = {Sprite("field/smoke-1")}, .burst = 6, .speed = {1, 2}, .drag = 4, .size = {0.5F, 0.8F}});
//     smoke.deactivatesWhenDone = true;
#pragma once

#include "engine/effects/Particle.h"
#include "engine/effects/ParticleSettings.h"
#include "engine/render/Renderer.h"

namespace Engine {

class ParticleEffect final : public Renderer {
public:
    explicit ParticleEffect(ParticleSettings initialSettings = {});

    ParticleSettings settings;
    bool playsWhenEnabled = true;
    // Deactivates the object once this effect and those under it have played out, which frees it for the pool.
    bool deactivatesWhenDone = false;

    // Both act on the other effects on the object and under it as well. Particles in the air live on through either.
    void Play();
    void StopEmitting();

    // Until the longest life that it could have begun has passed, which is the same with and without output.
    bool IsPlaying() const { return _isPlaying; }
    // Always 0 without output.
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Draw(DrawList& list) override;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void LateUpdate() override;

    void Begin();
    void EmitUpTo(double time, float frameTime);
    double NextBurstTime() const;
    bool IsAnyPlaying();

    // What every frame reads comes first, right after the settings' clock: a burst of impacts plays hundreds at once.
    bool _isPlaying = false;
    bool _hasPlayed = false;
    // All times are on the effect's own clock, which runs only while it plays.
    double _now = 0;
    double _emissionEnd = 0;
    std::vector<Particle> _particles;
    double _emissionStart = 0;
    int _burstCount = 0;
    int _streamedCount = 0;
    std::optional<Vector3> _lastPosition;
    // Once this effect is over, the one under it that was found still playing, which is asked first in the next frame.
    Handle<ParticleEffect> _stillPlaying;
};

} // namespace Engine

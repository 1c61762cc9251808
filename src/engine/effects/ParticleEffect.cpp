/*
 * Runs an emitter on a clock of its own, adding the particles that fall due in each frame and
 * dropping the dead ones. Begin sets the times of a run, and LateUpdate then advances _now, emits
 * up to it, decides whether the effect still plays and erases, in that order. Draw shows the
 * particles at that same _now. Whether it plays follows from times and settings and not from the
 * particles, so an effect also finishes where none are emitted.
 */
#include "engine/effects/ParticleEffect.h"

#include "engine/effects/Decoration.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <limits>

namespace Engine {
namespace {

// Infinity passes through the sums and comparisons below, so that a loop's end needs no case of
// its own.
constexpr double NEVER = std::numeric_limits<double>::infinity();

// Each particle of a burst has a slice of the directions to itself, so that the burst is never lopsided.
Between Slice(Between whole, int index, int count)
{
    // A burst of 6 over 0 to 360 gives index 2 the directions from 120 to 180.
    const float width = (whole.max - whole.min) / static_cast<float>(count);
    const float start = whole.min + width * static_cast<float>(index);
    return {start, start + width};
}

} // namespace

ParticleEffect::ParticleEffect(ParticleSettings initialSettings) : settings(std::move(initialSettings))
{
    sortingOrder = settings.sortingOrder;
}

void ParticleEffect::Play()
{
    for (ParticleEffect* effect : Object().FindAllInChildren<ParticleEffect>()) {
        if (effect->IsEnabled()) {
            effect->Begin();
        }
    }
}

void ParticleEffect::StopEmitting()
{
    for (ParticleEffect* effect : Object().FindAllInChildren<ParticleEffect>()) {
        // The minimum only ever brings the end forward. An effect stopped during its delay ends
        // before its start, and so emits nothing.
        effect->_emissionEnd = std::min(effect->_emissionEnd, effect->_now);
    }
}

void ParticleEffect::Draw(DrawList& list)
{
    if (!settings.movesWithObject) {
        // These particles were placed in the world at birth, so the object's transform must not be
        // applied to them again.
        list.SetTransform({});
    }
    Brush brush = MakeBrush({});
    brush.blend = settings.blend;
    for (const Particle& particle : _particles) {
        brush.sprite = particle.sprite;
        list.AddParticle(brush, particle.QuadAt(_now, settings));
    }
}

void ParticleEffect::WhenEnabled()
{
    Renderer::WhenEnabled();
    if (playsWhenEnabled) {
        Begin();
    }
}

void ParticleEffect::WhenDisabled()
{
    Renderer::WhenDisabled();
    _particles.clear();
    _isPlaying = false;
    _hasPlayed = false;
}

// Nothing is emitted before this, by when whoever spawned the effect has placed it.
void ParticleEffect::LateUpdate()
{
    if (_isPlaying) {
        const float frameTime = Time::DeltaTime(settings.clock);
        _now += frameTime;
        if (Decoration::IsSeen()) {
            // The emission end caps this, so a long frame that runs past it still emits what was
            // due before it, and no more.
            EmitUpTo(std::min(_now, _emissionEnd), frameTime);
        }
        // The last particle may be born just before the end: without a delay, a duration of 1 and
        // lives of up to 0.5 keep the effect playing for 1.5 seconds.
        _isPlaying = _now < _emissionEnd + settings.lifetime.max - Time::TOLERANCE;
        std::erase_if(_particles, [this](const Particle& particle) { return !_isPlaying || particle.IsDeadAt(_now); });
    }
    // _hasPlayed keeps an effect that still waits for Play from deactivating its object. The
    // search through the children comes last, as the costliest test.
    if (deactivatesWhenDone && _hasPlayed && !_isPlaying && !IsAnyPlaying()) {
        Object().SetActive(false);
    }
}

void ParticleEffect::Begin()
{
    // _now is not set back, because particles still in the air from an earlier run count their age
    // from it.
    _emissionStart = _now + settings.delay;
    _emissionEnd = settings.loops ? NEVER : _emissionStart + settings.duration;
    _burstCount = 0;
    _streamedCount = 0;
    // Otherwise the first particles would be strewn along the way from where the previous run last
    // emitted.
    _lastPosition.reset();
    _isPlaying = true;
    _hasPlayed = true;
}

void ParticleEffect::EmitUpTo(double time, float frameTime)
{
    Affine emitter = settings.movesWithObject ? Affine{} : Object().LocalToWorld();
    const Vector3 position = emitter.origin;
    const Vector3 lastPosition = std::exchange(_lastPosition, position).value_or(position);

    // Each is born where the emitter was at that instant, so that a fast one leaves an even stream and not clumps.
    const auto emit = [&](double birthTime, Between directions) {
        // With frames of 0.02 seconds, a birth 0.005 before _now is 0.25 frames ago, and lies a
        // quarter of the way back to the last position.
        const float framesAgo = frameTime > 0 ? static_cast<float>(_now - birthTime) / frameTime : 0;
        emitter.origin = Lerp(position, lastPosition, Clamp01(framesAgo));
        _particles.push_back(Particle::Emit(settings, directions, emitter, birthTime));
    };

    for (; NextBurstTime() <= time; ++_burstCount) {
        for (int i = 0; i < settings.burst; ++i) {
            emit(NextBurstTime(), Slice(settings.direction, i, settings.burst));
        }
    }
    // Counting from the start, and not frame by frame, loses no fractions: at a rate of 10, 0.25
    // seconds make 2.5, so births 0, 1 and 2 are out. The tolerance keeps rounding from adding one
    // more at the very end.
    const double streamed = (time - _emissionStart - Time::TOLERANCE) * settings.rate;
    for (; _streamedCount < streamed; ++_streamedCount) {
        emit(_emissionStart + static_cast<double>(_streamedCount) / settings.rate, settings.direction);
    }
}

double ParticleEffect::NextBurstTime() const
{
    // A loop without a duration bursts only once. Its next burst would otherwise fall due at the
    // same instant, and the loop in EmitUpTo would not end.
    const bool repeats = settings.loops && settings.duration > 0;
    return _burstCount == 0 || repeats ? _emissionStart + static_cast<double>(_burstCount) * settings.duration : NEVER;
}

bool ParticleEffect::IsAnyPlaying()
{
    // After a burst of impacts, a hundred or more of these wait at once for the last of their parts.
    if (_stillPlaying && _stillPlaying->IsPlaying() && _stillPlaying->Object().IsWithin(Object())) {
        return true;
    }
    // The remembered effect has finished, is gone or has moved out from under this object, so the
    // whole search is needed.
    _stillPlaying = nullptr;
    for (ParticleEffect* effect : Object().FindAllInChildren<ParticleEffect>()) {
        if (effect->IsPlaying()) {
            _stillPlaying = effect;
            return true;
        }
    }
    return false;
}

} // namespace Engine

// Plays a running game with random gestures at random frame times, under the eyes of a referee. It has only so much
// purpose as it takes to get into a battle and out again, and gives up as stuck when that takes too long.
#pragma once

#include "soak/Chance.h"
#include "soak/Game.h"
#include "soak/Referee.h"

namespace Soak {

class Monkey final {
public:
    static constexpr float SHORTEST_FRAME = 1.0F / 144;
    static constexpr float LONGEST_FRAME = 0.1F;

    // The game stands at home.
    Monkey(Game& game, Trial& trial, Chance& chance);

    // Stays at home for that many unscaled seconds.
    void Browse(double seconds);
    // From any home screen through one battle and its rewards, until it is home again. It leaves a battle by the
    // settings only after that many seconds of fighting.
    void Fight(std::optional<double> quitAfter = std::nullopt);
    // Touches nothing until whatever was set off has played out.
    void Rest();

    bool IsAway() const { return _referee.IsAway(); }
    const Holdings& Balance() const { return _referee.Books().Balance(); }

    float shortestFrame = SHORTEST_FRAME;
    std::function<void()> afterFrame;

private:
    // Gestures until the condition holds, which must be within that many unscaled seconds.
    void PlayUntil(const std::function<bool()>& isDone, double patience, std::string_view aim);
    void MakeGesture();
    Engine::Vector2 ChoosePoint(const std::vector<Engine::SceneObject*>& controls);
    void ChoosePace();

    void Press(Engine::Vector2 point);
    void Tap(Engine::Vector2 point, int heldFrames);
    void Drag(Engine::Vector2 from, Engine::Vector2 to);
    void LoseFocus(Engine::Vector2 point);
    void Wait(double seconds);
    void Step(int frames = 1);

    Game& _game;
    Trial& _trial;
    Chance& _chance;
    Referee _referee;
    // The names of the controls that it leans towards, and of the one that it keeps off.
    std::vector<std::string_view> _wanted;
    std::string_view _shunned;
    float _pace = LONGEST_FRAME;
};

} // namespace Soak

#include "ui/flying/DestinationPoint.h"

#include <map>

namespace Games::Scripts::UI {
namespace {

struct DestinationPoints {
    std::map<DestinationType, std::vector<Handle<SceneObject>>> byType;
};

std::vector<Handle<SceneObject>>& PointsOf(DestinationType type)
{
    return Context::Get<DestinationPoints>().byType[type];
}

} // namespace

SceneObject* DestinationPoint::GetFirstDestination(DestinationType type)
{
    return HasDestination(type) ? PointsOf(type).front().Get() : nullptr;
}

SceneObject* DestinationPoint::GetLastDestination(DestinationType type)
{
    return HasDestination(type) ? PointsOf(type).back().Get() : nullptr;
}

bool DestinationPoint::HasDestination(DestinationType type)
{
    return !PointsOf(type).empty();
}

void DestinationPoint::WhenEnabled()
{
    PointsOf(pointType).emplace_back(Object());
}

void DestinationPoint::WhenDisabled()
{
    std::erase(PointsOf(pointType), Handle<SceneObject>(Object()));
}

} // namespace Games::Scripts::UI

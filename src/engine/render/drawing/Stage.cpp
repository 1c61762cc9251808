/*
 * Turns the enabled renderers into one sorted list for each picture, then walks that list once for
 * each camera. Paint enters every renderer without a host and every sorting group, sorts the
 * entries, and has PaintGroup draw them from the top level down, stepping into a group where the
 * group's own entry lies. Renderers and groups draw their tickets from one counter, so a ticket
 * both settles ties and names a group. Paint clears the entries first, so it must not be called
 * again while they are being walked.
 */
#include "engine/render/drawing/Stage.h"

#include "engine/core/Context.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/drawing/Batcher.h"
#include "engine/scene/SceneObject.h"

#include <limits>

namespace Engine {
namespace {

// A position that has gone wrong must not break the sort.
float Comparable(float value)
{
    return std::isnan(value) ? 0 : value;
}

} // namespace

Stage& Stage::Get()
{
    return Context::Get<Stage>();
}

void Stage::Add(Camera& camera)
{
    _cameras.push_back(&camera);
}

void Stage::Remove(Camera& camera)
{
    std::erase(_cameras, &camera);
}

void Stage::Add(Renderer& renderer)
{
    renderer._stagePlace = _renderers.size();
    _renderers.push_back({&renderer, ++_lastTicket});
}

void Stage::Remove(Renderer& renderer)
{
    const std::size_t place = renderer._stagePlace;
    // A renderer that is not listed has a place past the end or one that another holds by now, so
    // removing it twice does nothing.
    if (place >= _renderers.size() || _renderers[place].renderer != &renderer) {
        return;
    }
    // The last one fills the gap and must learn its new place: with four listed, removing place 1
    // moves the one at 3 to 1. For the last one itself this changes nothing before the pop.
    _renderers[place] = _renderers.back();
    _renderers[place].renderer->_stagePlace = place;
    _renderers.pop_back();
}

void Stage::Add(SortingGroup& group)
{
    _groups[&group.Object()] = {&group, ++_lastTicket};
}

void Stage::Remove(SortingGroup& group)
{
    _groups.erase(&group.Object());
}

void Stage::AddHost(const Renderer& host)
{
    _hosts[&host.Object()] = &host;
}

void Stage::RemoveHost(const Renderer& host)
{
    _hosts.erase(&host.Object());
}

const Renderer* Stage::HostOf(const Renderer& renderer) const
{
    const Layer layer = renderer.Object().RenderLayer();
    for (const SceneObject* object = &renderer.Object(); object != nullptr; object = object->Parent()) {
        if (const auto found = _hosts.find(object); found != _hosts.end()) {
            // The nearest host decides, and the search ends there even when the layers do not
            // match. A host finds itself first, so one that lies under another host still draws on
            // its own.
            const bool isHosted =
                found->second != &renderer && (layer == object->RenderLayer() || layer == Layer::Default);
            return isHosted ? found->second : nullptr;
        }
    }
    return nullptr;
}

std::vector<const Camera*> Stage::CamerasByDepth() const
{
    std::vector<const Camera*> cameras(_cameras.begin(), _cameras.end());
    for (auto camera = cameras.begin(); camera != cameras.end(); ++camera) {
        // Each camera goes in behind those of the same or a lesser depth, so equal depths keep the
        // order of enabling: 1, 0, 1 becomes 0, 1, 1 with the earlier 1 still ahead.
        const auto place = std::ranges::upper_bound(cameras.begin(), camera, (*camera)->depth, {}, &Camera::depth);
        std::rotate(place, camera, camera + 1);
    }
    return cameras;
}

void Stage::Paint(std::span<const Camera* const> cameras, Vector2 targetSize, Batcher& batcher)
{
    _entries.clear();
    for (const auto& [renderer, ticket] : _renderers) {
        if (HostOf(*renderer) == nullptr) {
            Enter(*renderer, &renderer->Object(), ticket, renderer);
        }
    }
    for (const auto& [object, group] : _groups) {
        // The search for the enclosing group starts at the parent. From its own object a group
        // would find itself, and PaintGroup would descend into it without end.
        Enter(*group.component, object->Parent(), group.ticket, nullptr);
    }
    // The group is compared first, so that the members of each lie side by side for the binary
    // search in PaintGroup.
    std::ranges::sort(_entries, [](const Entry& a, const Entry& b) {
        return std::tie(a.group, a.place, a.ticket) < std::tie(b.group, b.place, b.ticket);
    });

    batcher.Begin(targetSize, cameras.empty() ? Color{} : cameras.front()->backgroundColor);
    for (const Camera* camera : cameras) {
        DrawList list(batcher, *camera, targetSize);
        PaintGroup(NO_GROUP, list);
    }
}

void Stage::Enter(const Sortable& sortable, const SceneObject* groupedFrom, Ticket ticket, Renderer* renderer)
{
    Ticket group = NO_GROUP;
    for (const SceneObject* object = groupedFrom; object != nullptr && group == NO_GROUP; object = object->Parent()) {
        if (const auto found = _groups.find(object); found != _groups.end()) {
            group = found->second.ticket;
        }
    }
    const Vector3 position = sortable.Object().Position();
    // A greater y is painted sooner: within one layer and order, y 3 becomes -3 and lies under y
    // 1, which becomes -1. What is not sorted by y takes the lowest float and goes under both.
    const float down = sortable.sortsByY ? Comparable(-position.y) : std::numeric_limits<float>::lowest();
    _entries.push_back({group,
                        {sortable.SortingLayerRank(), sortable.sortingOrder, down, Comparable(-position.z)},
                        ticket,
                        renderer,
                        sortable.Object().RenderLayer()});
}

void Stage::PaintGroup(Ticket group, DrawList& list) const
{
    for (auto entry = std::ranges::lower_bound(_entries, group, {}, &Entry::group);
         entry != _entries.end() && entry->group == group; ++entry) {
        Renderer* renderer = entry->renderer;
        if (renderer == nullptr) {
            // Members were entered under the ticket of their group, so it leads to them. The layer
            // of the group itself is not asked, only that of each renderer in it.
            PaintGroup(entry->ticket, list);
            continue;
        }
        if (!list.View().layers.Contains(entry->layer)) {
            continue;
        }
        const SceneObject& object = renderer->Object();
        if (!renderer->isOneSided || list.View().SeesFrontOf(object.LocalToWorld())) {
            list.SetTransform(object.LocalToWorld());
            // The renderers share one list for each camera, so a clip set by the one before must
            // not reach this one.
            list.SetClip(std::nullopt);
            Guarded([renderer, &list] { renderer->Draw(list); });
        }
    }
}

} // namespace Engine

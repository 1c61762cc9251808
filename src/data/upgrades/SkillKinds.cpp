/*
 * Builds a skill from JSON: its "kind" picks a registered factory, and the object made then reads
 * the remaining fields itself.
 */
#include "data/upgrades/SkillKinds.h"

#include <map>

namespace Games::Scripts::SOData {
namespace {

struct Registry {
    std::map<std::string, SkillKinds::Factory, std::less<>> factories;
};

std::unique_ptr<SOSkillData> MakeSkill(const JsonValue& kind)
{
    const auto& factories = Context::Get<Registry>().factories;
    std::vector<std::string_view> names;
    names.reserve(factories.size());
    for (const auto& [name, make] : factories) {
        names.push_back(name);
    }
    // `AsOneOf` gives an index into `names`. These come from the same map, so the lookup finds its
    // factory.
    return factories.find(names[kind.AsOneOf(names)])->second();
}

} // namespace

void SkillKinds::Register(std::string kind, Factory make)
{
    Context::Get<Registry>().factories[std::move(kind)] = std::move(make);
}

void ReadJson(const JsonValue& json, SkillRef& skill)
{
    JsonObject fields(json);
    std::unique_ptr<SOSkillData> made = MakeSkill(fields.Get("kind"));
    made->Read(fields);
    fields.RejectUnknownFields();
    // Assigned last: if anything above throws, `skill` keeps its old value.
    skill = std::move(made);
}

} // namespace Games::Scripts::SOData

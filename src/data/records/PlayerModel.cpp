/*
 * Hands out the player's records by reference: each accessor asks the context for a wrapper of its
 * own record type.
 */
#include "data/records/PlayerModel.h"

namespace Games::Scripts::Model::PlayerModel {
namespace {

template <class Record>
struct Loaded {
    // Create runs when the wrapper is constructed, so later calls reach the same record.
    Record record = Record::Create();
};

template <class Record>
Record& Get()
{
    return Context::Get<Loaded<Record>>().record;
}

} // namespace

PlayerProgressData& ProgressData()
{
    return Get<PlayerProgressData>();
}

Model::CurrencyData& CurrencyData()
{
    return Get<Model::CurrencyData>();
}

Model::CastleData& CastleData()
{
    return Get<Model::CastleData>();
}

Model::HeroData& HeroData()
{
    return Get<Model::HeroData>();
}

} // namespace Games::Scripts::Model::PlayerModel

// The player's four saved records. Each is loaded, or made with its first-run values, when it is first asked for, and
// then lives in the context.
#pragma once

#include "data/records/CastleData.h"
#include "data/records/CurrencyData.h"
#include "data/records/HeroData.h"
#include "data/records/PlayerProgressData.h"

namespace Games::Scripts::Model::PlayerModel {

PlayerProgressData& ProgressData();
Model::CurrencyData& CurrencyData();
Model::CastleData& CastleData();
Model::HeroData& HeroData();

} // namespace Games::Scripts::Model::PlayerModel

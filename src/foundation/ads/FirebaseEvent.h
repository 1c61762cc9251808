// The names under which a provider reports the stages of an advert.
#pragma once

#include <string_view>

namespace Games::Scripts::FirebaseEvent::Ads {

// Each kind of advert has the same five stages: a load starts and then succeeds or fails, and a
// showing starts and is done. Keep the three groups in step when a stage is added.
constexpr std::string_view ADS_REWARDED_START_LOAD = "ads_rewarded_start_load";
// The constant says LOADED where its text says load; go by the text when matching reported names.
constexpr std::string_view ADS_REWARDED_LOADED_SUCCESS = "ads_rewarded_load_success";
constexpr std::string_view ADS_REWARDED_LOAD_FAIL = "ads_rewarded_load_fail";
constexpr std::string_view ADS_REWARDED_START_SHOW = "ads_rewarded_start_show";
constexpr std::string_view ADS_REWARDED_SHOW_DONE = "ads_rewarded_show_done";

constexpr std::string_view ADS_INTER_START_LOAD = "ads_inter_start_load";
constexpr std::string_view ADS_INTER_LOADED_SUCCESS = "ads_inter_load_success";
constexpr std::string_view ADS_INTER_LOAD_FAIL = "ads_inter_load_fail";
constexpr std::string_view ADS_INTER_START_SHOW = "ads_inter_start_show";
constexpr std::string_view ADS_INTER_SHOW_DONE = "ads_inter_show_done";

// Only the prefix of the text tells this group from the others.
constexpr std::string_view ADS_BANNER_START_LOAD = "ads_banner_start_load";
constexpr std::string_view ADS_BANNER_LOADED_SUCCESS = "ads_banner_load_success";
constexpr std::string_view ADS_BANNER_LOAD_FAIL = "ads_banner_load_fail";
constexpr std::string_view ADS_BANNER_START_SHOW = "ads_banner_start_show";
constexpr std::string_view ADS_BANNER_SHOW_DONE = "ads_banner_show_done";

} // namespace Games::Scripts::FirebaseEvent::Ads

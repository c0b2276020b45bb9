// The campaign window of a locked city area (178), where the player chooses the army and starts
// the attack. This holds what the city areas use of it: opening it for an area; the window
// itself plugs in through Opener.
#pragma once

#include <functional>
#include <memory>

class CityAreaData;
enum class EmCityAreaState : int;

class ViewCampaign {
 public:
  ViewCampaign() = delete;

  using CampaignOpener = std::function<void(const std::shared_ptr<CityAreaData>& row, EmCityAreaState state,
                                            std::function<void()> onClose)>;
  // Unset until the campaign window exists; then opening it only logs.
  static CampaignOpener& Opener();

  // Opens the campaign window for the area; onClose runs when it closes.
  static void ShowView(const std::shared_ptr<CityAreaData>& row, EmCityAreaState state,
                       std::function<void()> onClose);
};

#include "citybattle/ViewCampaign.h"

#include "city/CityAreaManager.h"
#include "core/ClientContext.h"
#include "platform/engine/Debug.h"

namespace {
struct CampaignState {
  ViewCampaign::CampaignOpener opener;
};
}  // namespace

ViewCampaign::CampaignOpener& ViewCampaign::Opener() {
  return ClientState<CampaignState>().opener;
}

void ViewCampaign::ShowView(const std::shared_ptr<CityAreaData>& row, EmCityAreaState state,
                            std::function<void()> onClose) {
  if (const auto& opener = Opener())
    opener(row, state, std::move(onClose));
  else
    engine::Debug::LogWarning("[ViewCampaign] the campaign window is not available");
}

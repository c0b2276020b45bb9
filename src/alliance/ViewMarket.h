// The market window (114): the transport tax and capacity that the player's buffs give, and in
// an alliance the way to the member list to choose who receives resources.
#pragma once

#include <cstdint>
#include <string>

#include "city/ViewBuildBase.h"

class ViewMarket : public ViewBuildBase {
 public:
  ViewMarket() = default;
  ViewMarket(const ViewMarket& other) : ViewBuildBase(other) {}

  // The object's building becomes the current one and window 114 opens; nothing without one.
  static void ShowViewMarket(CSLGObject* cslgObject);
  // Hides window 114 (after a transport has been sent).
  static void CloseViewMarket();
  // The tax text of a tax factor p: (p - 1) x 100 with no decimals and a per-cent sign.
  static std::string TaxText(float factor);

  void OnTransportClick();
  void BuildInfoCloseCallBack() override;
  void CloseView() override;

  engine::Ref<widgets::UILabel> m_taxRateLabel, m_transportLabel, m_allianceTipsLabel, m_buildDescriptLabel;
  engine::Ref<engine::GameObject> m_transportBtn;

 protected:
  void Awake() override { ViewBuildBase::Awake(); }
  void OnEnable() override { ViewBuildBase::OnEnable(); }
  void OnDisable() override { ViewBuildBase::OnDisable(); }
  void GetUI() override;
  void InitData() override { ViewBuildBase::InitData(); }
  // The base's, then the tax, the capacity and the alliance-only parts.
  void RefreshUI() override;
};

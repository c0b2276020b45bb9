// The building upgrade window (window 43): opened with the building to create or upgrade and two
// callbacks, one raised once after its request was sent and one when the window closes.
#pragma once

#include <functional>

#include "city/BuildTempData.h"
#include "ui/PopupPanel.h"

class UpdateBuilding : public PopupPanel {
 public:
  using UpdateCallBack = std::function<void()>;
  using CloseCallBack = std::function<void()>;

  UpdateBuilding() = default;
  UpdateBuilding(const UpdateBuilding& other) : PopupPanel(other) {}

  // Stores the record, shows window 43 under the centre anchor with remove time 5, then stores
  // the two callbacks. isCreate does not change the window: the record tells a creation.
  static void ShowUpdateBuilding(const BuildTempData& p_buildTempData,
                                 UpdateCallBack p_updateBuildingCallBack, CloseCallBack p_closeCallBack,
                                 bool isCreate);
  // Hides window 43 with remove time 5 and raises the update callback once.
  static void ClosePanel();

  static BuildTempData& m_buidlTempData();
  static UpdateCallBack& updateBuildingCallBack();
  static CloseCallBack& closeCallBack();

  // The popup's close, then the close callback once.
  void Close() override;
};

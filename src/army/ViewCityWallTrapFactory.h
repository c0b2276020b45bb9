// The trap factory window (window 77), opened from the wall window; its close runs the callback
// it was opened with. Its training of traps grows with the army subsystem.
#pragma once

#include <functional>

#include "ui/PopupPanel.h"

class ViewCityWallTrapFactory : public PopupPanel {
 public:
  using CallBack = std::function<void()>;

  ViewCityWallTrapFactory() = default;
  ViewCityWallTrapFactory(const ViewCityWallTrapFactory& other) : PopupPanel(other) {}

  // Keeps the callback and opens window 77 under the centre anchor.
  static void ShowViewCityWallTrapFactory(CallBack callBack);
  // Hides window 77 (remove time 5).
  static void CloseViewCityWallTrapFactory();
  static CallBack& CloseCallBack();

  // The popup's close, then the callback.
  void Close() override;
};

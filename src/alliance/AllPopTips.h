// The alliance tips window (134): one of the fixed explanation panels of the help, gift and
// request windows.
#pragma once

#include <array>

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

enum class AllPopTips_type : int { Aliance_Help = 0, Alaince_Gift = 1, Alaince_Apply = 3, PopTipsMax = 4 };

class AllPopTips : public PopupPanel {
 public:
  AllPopTips() = default;
  AllPopTips(const AllPopTips& other) : PopupPanel(other) {}

  // Shows window 134 under the centre anchor (remove time 5) on the panel of that type.
  static engine::Ref<AllPopTips> ShowPopTips(AllPopTips_type type);

  void SetType(AllPopTips_type type);
  // Every panel hidden but the one of the type (a type without a panel shows none).
  void RefreshView();

  AllPopTips_type NowType = AllPopTips_type::Aliance_Help;
  std::array<engine::Ref<engine::GameObject>, 4> Panels;  // by type; slot 2 stays empty

 protected:
  void Awake() override;
};

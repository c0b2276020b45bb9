// The foundry's building window (111): the building header and buttons, a hint by building
// level, the bar of the running equipment job, two forge buttons that are not open yet, and the
// controls that open the equipment catalogues and the collection ark.
#pragma once

#include <string>

#include "city/ViewBuildBase.h"

class ProgressCommonItem;

class ViewForging : public ViewBuildBase {
 public:
  ViewForging() = default;
  ViewForging(const ViewForging& other) : ViewBuildBase(other) {}

  // The home city's detail action of the foundry: the object's building becomes the current
  // one and the window opens; nothing for a null object.
  static void ShowViewForging(CSLGObject* p_cSLGOjbect);
  // Opens window 111 under the centre anchor, kept hidden for reuse when closed.
  static void ShowViewForging();
  static void CloseCollege();  // hides window 111 for reuse
  void CloseView() override { CloseCollege(); }
  // The building information window opened from here closed: this window again.
  void BuildInfoCloseCallBack() override;

  void GetUI() override;
  void InitData() override;
  void RefreshUI() override;
  void QueueChange() override;

  engine::Ref<widgets::UILabel> m_tipsLabel;             // "Top/TipsLabel"
  engine::Ref<ProgressCommonItem> m_progressCommonItem;  // "Top/ProgressParent/ProgressCommonItem"
  engine::Ref<widgets::UIButton> _btnForgeAll;           // "Btn_ForgeAll"
  engine::Ref<widgets::UIButton> _btnForgeSuit;          // "Btn_ForgeSuit"

  static constexpr int kHintLevel = 17;  // the hint changes from this building level on

 protected:
  void Awake() override { ViewBuildBase::Awake(); }
  void Start() override;
  void OnEnable() override { ViewBuildBase::OnEnable(); }
  void OnDisable() override { ViewBuildBase::OnDisable(); }

 private:
  void NotOpenOnClick();
};

// A control of the foundry's template that opens one of the equipment windows nothing else
// opens: `window` names it ("ViewEquipmentPreviewAll", "ViewEquipmentPreviewSuit" or
// "ViewEquipmentCollectArk"); a click on its own button opens it.
class FoundryEntry : public engine::Behaviour {
 public:
  FoundryEntry() = default;
  FoundryEntry(const FoundryEntry& other) : engine::Behaviour(other), window(other.window) {}

  void OnClick();

  std::string window;  // set in the template

 protected:
  void Awake() override;
};

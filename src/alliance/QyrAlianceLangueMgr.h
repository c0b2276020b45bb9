// The alliance language picker (window 96): one row per alliance language, the current one
// selected; confirming hands the chosen language (its row id in decimal) to the opener.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

class LeagueLanguageData;
namespace widgets {
class UIButton;
class UILabel;
class UIScrollView;
class UIToggle;
}  // namespace widgets

// One language row.
class QyrAlianceLangueCell : public engine::Behaviour {
 public:
  QyrAlianceLangueCell() = default;
  QyrAlianceLangueCell(const QyrAlianceLangueCell& other) : engine::Behaviour(other) {}

  // The row's localised name; the toggle named after the language, switched on when selected.
  void Init(std::shared_ptr<LeagueLanguageData> row, bool selected);
  // The row's button switches its toggle on.
  void OnApplyBtnClick();

  engine::Ref<widgets::UILabel> Lab_AlianceName;
  engine::Ref<widgets::UIToggle> Toggle_Langue;
  engine::Ref<widgets::UIButton> m_AlianceInfor_btn;
  std::shared_ptr<LeagueLanguageData> m_langue;
  bool m_isSelected = false;

 protected:
  void Awake() override { FindWidgets(); }

 private:
  void FindWidgets();
};

class QyrAlianceLangueMgr : public PopupPanel {
 public:
  using CallBack = std::function<void(const std::string& language)>;
  static constexpr int kToggleGroup = 12;

  QyrAlianceLangueMgr() = default;
  QyrAlianceLangueMgr(const QyrAlianceLangueMgr& other) : PopupPanel(other) {}

  // Shows window 96 under the centre anchor (remove time 5).
  static engine::Ref<QyrAlianceLangueMgr> ShowLangue();

  // The callback and the current language (empty: row 1's), then the rows.
  void SetCallBack(CallBack callBack, const std::string& current);
  // The active toggle of the language group, if any, is the chosen language.
  void ChangeSelect();
  void OnApplyBtnClick();
  void Close() override;
  void InitScrByData();
  void ClearAllChild();

  engine::Ref<engine::Transform> m_gridTr;
  engine::Ref<engine::Transform> m_AlianceItemCopy;
  engine::Ref<widgets::UIScrollView> m_ScrollView;
  engine::Ref<widgets::UIButton> m_OkChangCliack;
  CallBack m_call_back;
  std::string m_morenLange;  // the language handed in
  std::string m_nowLangue;   // the language handed back

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Hide();
};

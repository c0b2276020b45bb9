// The mail box (window 40): four tabs, the selected tab's mails newest first in a recycling list
// with the collecting and being-scouted reports collapsed to one entry each, per-tab unread
// badges, the caps of the tabs, multiple selection with delete and mark-read, the write button,
// and the detail window of each mail. ViewMailItem is the component of one list row.
#pragma once

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Delegate.h"
#include "social/MailCell.h"
#include "ui/PopupPanel.h"

namespace widgets {
class LoopScrollView;
class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class UISprite;
class UIToggle;
}  // namespace widgets

class ViewMailItem : public engine::Behaviour {
 public:
  ViewMailItem() = default;
  ViewMailItem(const ViewMailItem& other) : engine::Behaviour(other) {}

  // Raised when a row's selection toggle changes: the new mark and the row's index.
  static engine::Delegate<void(bool, int)>& ChangeSelect();

  // Sets the row's mail (or none) and index and shows it.
  void Init(MailCell* cell, int index);
  void RefreshUI();
  void OnClick();
  void FavoritesOnClick();

  MailCell* m_mailCell = nullptr;
  int m_index = -1;

  engine::Ref<widgets::UIToggle> m_selectToggle;
  engine::Ref<engine::GameObject> m_unRead, m_isRead, m_favoritesIng;
  engine::Ref<widgets::UILabel> m_title1, m_title2, m_text, m_time;
  engine::Ref<widgets::UISprite> m_typeIcon;
  engine::Ref<widgets::UIButton> m_button, m_favoritesBtn;

 protected:
  void Awake() override;

 private:
  void OnToggle();
  bool m_filling = false;  // the toggle is being set from the mail, not by the player
};

class ViewMail : public PopupPanel {
 public:
  struct MailTypeBtnClass {
    engine::Ref<widgets::UIButton> m_mailTypeBtn;
    engine::Ref<engine::GameObject> m_tips;
    engine::Ref<widgets::UILabel> m_mailCountLabel;
    engine::Ref<engine::GameObject> m_select;
  };

  ViewMail() = default;
  ViewMail(const ViewMail& other) : PopupPanel(other) {}

  // The box's window object while it exists (a closed box stays cached and keeps it).
  static engine::Ref<ViewMail>& Instance();
  // Asks for the mail list and opens the box when it has arrived.
  static void ShowMailView();
  static void MailInfoCallBack();
  // Hides the box (a battle replay starts).
  static void CloseUpgradeView();
  // The valid unread mails the tab lists.
  static int UnReadCount(MailCategory category);
  // The collapsing kinds with their seen flags (used while a tab is collapsed).
  static std::map<MailTypeEnum, bool>& SingleShowOneMailTypeDic();

  int GetMailCount() const { return static_cast<int>(mailCellList.size()); }
  // Opens the listed entry's detail window (nothing for an index outside the list).
  void ShowMailDetail(int index);
  void Init() { Refresh(); }
  // Lists the selected tab again (trimming it to its cap) and shows it with the badges.
  void Refresh();
  void SelectTab(MailCategory category);
  void SelectAllOnClick();
  void DeselectOnClick();
  void DeleteOnClick();
  void ReadOnClick();
  void WriteMailOnClick();
  // The mails the selection stands for: marked entries, and every mail of the tab of a collapsing
  // kind with a marked entry.
  std::vector<int> SelectedMailIds() const;
  // Marks the mail read (for a collapsing kind every mail of that kind in the store).
  static void SendReadMail(const MailCell& cell);
  void OnRefreshItem(engine::GameObject& row, int index);
  void RowClicked(ViewMailItem& row);
  bool SelectionShown() const;

  MailCategory m_mailCategory = MailCategory::System;
  bool isSelectAll = false;
  static constexpr std::array<const char*, 4> titleArr = {"YJ_title_000", "YJ_title_001", "YJ_title_002",
                                                          "YJ_title_003"};
  static constexpr std::array<const char*, 4> upperLimitArr = {"mail_system_max", "mail_report_max",
                                                               "mail_personal_max", "mail_favourite_max"};
  std::vector<MailCell*> mailCellList;
  std::vector<MailTypeBtnClass> mailTypeBtnList;
  std::unordered_map<int, engine::Ref<ViewMailItem>> viewMailItemDic;

  engine::Ref<widgets::UILabel> m_title;
  engine::Ref<widgets::UIButton> m_writeMailBtn, m_selectAllBtn, m_deleteBtn, m_readBtn, m_deselectBtn;
  engine::Ref<engine::GameObject> m_selectBar, m_noMailTip;
  engine::Ref<widgets::LoopScrollView> m_loopScrollView;
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<widgets::UIProgressBar> m_scrollBar;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  // The tab's cap from the constant table; 0 when it is missing, not a whole number or below 1.
  int TabCap() const;
  void ShowList();
  void RefreshBadges();
  void RefreshTabMarks();
  void UpdateSelectBar();

  engine::Subscription m_mailChange, m_selectChange;
  bool m_dirty = false;  // the store changed since the list was last built
};

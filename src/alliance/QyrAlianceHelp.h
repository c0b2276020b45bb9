// The help window (123): the other members' open help requests, one by one or all at once, the
// progress of the player's own building and research requests, and the alliance coin against
// its cap.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "net/proto/alliance.pb.h"
#include "platform/engine/Delegate.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "ui/PopupPanel.h"

// One help request of another member.
class QyrAlianceHelpCell : public engine::Behaviour {
 public:
  void Init(const alliance::AllianceHelp& data, std::function<void()> callback);
  void refreshview();
  // The building text for type 1, the research text otherwise.
  static std::string GetStrByTypeAndId(int type, const alliance::AllianceHelp& data);
  // Help one: sends 308 for this request.
  void OnBtn_HelpClick();
  // Finds the widgets and binds the button, once (also before the row first wakes).
  void Find();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> Lab_PleaseHelp, Lab_PlayerName, Lab_HelpType;
  engine::Ref<widgets::UIProgressBar> tr_Slider;
  engine::Ref<widgets::UIButton> Btn_Help;
  engine::Ref<widgets::UISprite> Icon;
  std::optional<alliance::AllianceHelp> m_data;
  std::function<void()> Onrefresh;

 protected:
  void Awake() override { Find(); }

 private:
  bool m_found = false;
};

class QyrAlianceHelp : public PopupPanel {
 public:
  QyrAlianceHelp() = default;
  QyrAlianceHelp(const QyrAlianceHelp& other) : PopupPanel(other) {}

  // Shows window 123 under the centre anchor (remove time 5).
  static engine::Ref<QyrAlianceHelp> ShowHelp();
  // The texts of a building request and of a research request.
  static std::string GetStrBuild(const alliance::AllianceHelp& request);
  static std::string GetStrScen(const alliance::AllianceHelp& request);
  // A bar's share: count / max held to 0 to 1; 0 for a max of 0 or less.
  static float Share(double count, double max);

  void InitScrByData();
  void OnRefresh() { InitScrByData(); }
  void refresh_Mydate();
  void RefreshCoin(int64_t coin);
  // Help all: sends 308 for every request.
  void OnBtn_HelpClick();
  void ClearAllChild();
  static engine::Ref<engine::Transform> CopyItem(engine::Transform* parent, engine::Transform* itemTemplate);
  void PopTips();
  void Close() override;

  engine::Ref<engine::Transform> m_gridTr, m_AlianceItemCopy;
  engine::Ref<widgets::UILabel> Player_name, NoSeacheItem;
  engine::Ref<widgets::UIScrollView> m_ScrollView;
  engine::Ref<widgets::UIButton> m_HelpAlll;
  engine::Ref<engine::Transform> Science, Create, EveryDayCoin;
  std::optional<alliance::AllianceHelp> my_HelpDate_create, my_HelpDate_scence;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Fills an own-request panel.
  static void FillOwn(engine::Transform& panel, const alliance::AllianceHelp& request, const char* kindKey,
                      const std::string& text);
  engine::Subscription m_helps, m_coin;
};

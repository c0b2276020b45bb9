// The hero team choice (window 4): the picker of up to five heroes with the team's power, the
// stored campaign team restored into it, and the go button, which starts the campaign stage
// (mode 0) or hands the team to the world map's monster attack (mode 1).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

class ViewSelectHero;
class ViewShowHeroModel;
namespace common {
struct ClientUserHero;
}
namespace response {
class PvePanelInfo;
}
namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class ViewExpedHero : public PopupPanel {
 public:
  ViewExpedHero() = default;
  ViewExpedHero(const ViewExpedHero& other) : PopupPanel(other) {}

  static constexpr const char* PveHeroCache = "PVE_Hero";
  static constexpr int kMaxHeroes = 5;

  static engine::Ref<ViewExpedHero>& Instance();
  // Opens window 4 under the centre anchor (remove time 5).
  static engine::Ref<ViewExpedHero> ShowExpedHero();
  // The world map's monster window, reopened when a mode 1 window closes; empty: nothing.
  static std::function<void()>& ShowMonsterChallenge();
  // The stored team: the decimal ids joined by '_'; a piece that is not a decimal id is skipped.
  static std::string StoredTeamText(const std::vector<int>& heroIds);
  static std::vector<int> ParseStoredTeam(const std::string& text);

  void Init();
  void OnRefreshUI();
  void RefreshSelect();
  void GoBattleOnClick();
  void GoBattle();
  void GoRpg();
  void GoAttackMonster();
  void ImmediateAffirm() { GoBattle(); }
  void Cancel() {}
  void Close() override;

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> _btnGo;
  std::vector<std::shared_ptr<common::ClientUserHero>> m_heroDataList;
  std::vector<int> m_selectHeroList;
  engine::Ref<ViewSelectHero> m_viewSelectHero;
  engine::Ref<widgets::UILabel> _labMight;
  int Type = 0;  // 0 campaign stage, 1 world-map monster attack
  std::function<void(const std::vector<int>& heroIds, int64_t might)> onGoBattle;
  int64_t might = 0;
  engine::Ref<ViewShowHeroModel> _viewShowHeroModel;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  // The stage start's reply: the team data, the battle scene, the stage for the map's walk.
  static void OnStartReply(const response::PvePanelInfo& reply, std::vector<int> heroIds);
  engine::Task SetLocalPosition();
  void ShowMight(const std::string& value);
  engine::Subscription m_selectChanged;
};

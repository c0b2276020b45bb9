/*
 * Fills the reward window after a fight and the defeat window. On enabling, the reward window ties
 * one experience bar to each hero and moves the bars into the separate hero model window;
 * ShowRewardLst then fills drops, resources and bars from the reply. Closing takes the bars back
 * before the model window goes. Both windows end by destroying the battle map and calling
 * SendPveInfo with -1.
 */
#include "battle/ViewRpgBattleResult.h"

#include <string>

#include "battle/CAIBasePlayer.h"
#include "battle/CPVEManage.h"
#include "battle/CopyData.h"
#include "battle/HeroExpSlider.h"
#include "battle/PVEChapter.h"
#include "battle/StageResults.h"
#include "battle/ViewBattleSkill.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/CUserGeneralManage.h"
#include "player/ViewResourceItem.h"
#include "player/ViewRpgGood.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewShowHeroModel.h"

ViewRpgBattleResult::~ViewRpgBattleResult() = default;

void ViewRpgBattleResult::Awake() {
  auto* root = &transform();
  _grid = TsTools::FindChildCom<widgets::UIGrid>(root, "DropGrid");
  _labKingLev = TsTools::FindChildCom<widgets::UILabel>(root, "Bottom/Lab_Lev");
  _labKingExp = TsTools::FindChildCom<widgets::UILabel>(root, "Bottom/Lab_Exp");
  _itemResources = TsTools::FindChildCom<ViewResourceItem>(root, "Bottom/ViewResourceItem");
  m_heroExp = transform().Find("HeroExp");
}

void ViewRpgBattleResult::OnEnable() {
  ViewBattleSkill::CloseView();
  // Bound anew on each showing, because the window is reused and the team may have changed.
  BindHeroBars();
  ShowHeroModel();
}

void ViewRpgBattleResult::BindHeroBars() {
  const int heroes = GetBattleHeroLstCount();
  // Clears the bars of the last fight and makes one empty entry per hero. With three heroes and
  // five slots, slots 0 to 2 show and get bars while 3 and 4 are hidden. With six heroes the last
  // entry stays empty, and ShowHeroExp skips it.
  BarHeroExp.assign(static_cast<std::size_t>(std::max(heroes, 0)), {});
  if (!m_heroExp) return;
  for (int i = 0; i < m_heroExp->childCount(); ++i) {
    auto child = m_heroExp->GetChild(i);
    // A slot beyond the heroes of the fight is hidden; a hero beyond the slots has no bar.
    child->gameObject().SetActive(i < heroes);
    if (i < heroes)
      BarHeroExp[static_cast<std::size_t>(i)] = child->gameObject().GetComponent<HeroExpSlider>();
  }
}

// Ids of 0 or below mark empty places in the team and are not counted: 12, 0, 7 gives 2.
int ViewRpgBattleResult::GetBattleHeroLstCount() const {
  int count = 0;
  for (int id : Global::TeamCopyData().LstHeroId)
    if (id > 0) ++count;
  return count;
}

void ViewRpgBattleResult::ShowHeroModel() {
  m_viewShowHeroModel = ViewShowHeroModel::ShowModel();
  if (m_viewShowHeroModel) {
    std::vector<HeroTeamUnit> units;
    for (const auto* hero : Global::TeamCopyData().LstHeros)
      if (hero) units.push_back({hero->m_resourceName, hero->m_aiPosId});
    m_viewShowHeroModel->ShowHeroTeam(units);
    m_viewShowHeroModel->AddModelDepth();
    if (m_heroExp) {
      // The bars leave this window's tree here, so Close has to take them back. Their local
      // position is zeroed afterwards, because it is now relative to the new parent.
      m_viewShowHeroModel->AddUITo3DUI(*m_heroExp);
      m_heroExp->SetLocalPosition(glm::vec3(0.0f));
    }
  }
  // Runs whether or not the model window could be shown.
  PVEChapter::SetLastLevel();
}

void ViewRpgBattleResult::ShowRewardLst(const response::PvePanelInfo* reply) {
  if (!reply) return;
  // A reply without a reward drops the stored one and leaves the cells and labels as they were.
  if (!reply->has_reward()) {
    rewardData.reset();
    engine::Debug::LogError("奖励数据为空");
    return;
  }
  // The window keeps its own copy, so the stored reward does not depend on how long the reply
  // lives.
  rewardData = std::make_shared<response::RewardInfo>(reply->reward());
  ShowDropItemList({rewardData->itemlist().begin(), rewardData->itemlist().end()});
  ShowAwardResList(&*rewardData);
  ShowHeroExp(reply->hero_exp());
}

void ViewRpgBattleResult::ShowDropItemList(const std::vector<common::ItemSpec>& items) {
  // The cells of an earlier showing go: the window is kept for reuse.
  if (_grid)
    while (_grid->transform().childCount() > 0) {
      const auto cell = _grid->transform().GetChild(0);
      // Taking the cell off its parent lowers childCount; the loop depends on that to end.
      cell->SetParent(nullptr, false);
      engine::Object::Destroy(engine::Ref<engine::GameObject>(&cell->gameObject()));
    }
  for (const auto& item : items) {
    auto cell = GlobalData::NewBase<ViewRpgGood>("ViewRpgGood");
    if (!cell) continue;
    cell->Init(item.itemid());
    if (_grid) GlobalData::AddChild(&_grid->transform(), &cell->transform(), false, -1);
  }
  // The layout is done once, after all the cells are in.
  if (_grid) _grid->Reposition();
}

void ViewRpgBattleResult::ShowAwardResList(const response::RewardInfo* reward) {
  if (!reward) {
    engine::Debug::LogError("关卡的掉落资源为空");
    return;
  }
  // The level is the general's current one, while the experience below is only what this reward
  // gave.
  if (const auto& general = CUserGeneralManage::UserGeneral(); general && _labKingLev)
    _labKingLev->SetText(std::to_string(general->level()));
  if (_labKingExp) _labKingExp->SetText(std::to_string(reward->exp()));
  // A reward without resources leaves the resource item untouched.
  if (reward->has_resource() && _itemResources) _itemResources->InitResource(reward->resource());
}

void ViewRpgBattleResult::ShowHeroExp(int exp) {
  const auto& heroes = Global::TeamCopyData().LstUserHero;
  // Heroes and bars are matched by position, so the list of user heroes must keep the order of the
  // bars. The shorter of the two ends the loop. Each hero gets the same gained experience on top
  // of its own level and experience.
  for (std::size_t i = 0; i < heroes.size() && i < BarHeroExp.size(); ++i)
    if (const auto& bar = BarHeroExp[i]) bar->SetExp(heroes[i].level(), heroes[i].heroexp(), exp);
}

// The order matters: the model window is closed last, and by then the bars belong to this window
// again and are there for its next showing.
void ViewRpgBattleResult::Close() {
  // The bars stood in the hero model window while shown: they come back before it goes.
  if (m_heroExp) m_heroExp->SetParent(&transform(), false);
  PopupPanel::Close();
  StageResults::DestroyRpgMap();
  CPVEManage::SendPveInfo(-1);
  if (ViewShowHeroModel::Instance()) ViewShowHeroModel::CloseShowModel();
}

void ViewRpgBattleDefeated::ShowViewRpgBattleDefeated() {
  auto nodes = UINodeManager::Instance();
  if (!nodes) return;
  auto ui = UIManager::Instance();
  // Without a UI manager the window is still shown, with a null anchor; only a missing node
  // manager prevents it.
  nodes->ShowUINodes<ViewRpgBattleDefeated>(UIMANAGE_MUTEX::BattleResult, ui ? ui->CenterAnchor() : nullptr,
                                            5.0f);
}

void ViewRpgBattleDefeated::Awake() {
  tr = &transform();
  m_titleLabel = TsTools::FindChildCom<widgets::UILabel>(&transform(), "TitleLabel");
  m_des1Label = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Des1Label");
  m_des2Label = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Des2Label");
  // The texts are fixed, so setting them once when the window is created is enough for later
  // showings.
  if (m_titleLabel) m_titleLabel->SetText(LanguageString::String("LS_000"));
  if (m_des1Label) m_des1Label->SetText(LanguageString::String("LS_001"));
  if (m_des2Label) m_des2Label->SetText(LanguageString::String("LS_002"));
}

// The same ending as the reward window's, without the bars and the model window, which this one
// does not use.
void ViewRpgBattleDefeated::Close() {
  PopupPanel::Close();
  StageResults::DestroyRpgMap();
  CPVEManage::SendPveInfo(-1);
}

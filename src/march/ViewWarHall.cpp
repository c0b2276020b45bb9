/*
 * Fills the war hall's building window and keeps its two rally counts current while it is open.
 * Awake finds the widgets and decides between the battle area and the alliance notice, and Start
 * writes the capacity and wires the two buttons. OnEnable asks for both rally lists and subscribes
 * to rally changes. The reply and the later events both write m_sides, and SetNum draws a side's
 * count from there. OnDisable ends the subscription, so each showing starts from a fresh request.
 */
#include "march/ViewWarHall.h"

#include "city/CBuilding.h"
#include "city/CSLGObject.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "march/AllianceWindows.h"
#include "march/ViewRallBaseInfo.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr float kRemoveTime = 5.0f;
constexpr int kBattlePage = 1;  // the alliance window's battle page

// The open callback may be unset; the tap then does nothing.
void OpenBattlePage(int tab) {
  if (const auto& open = AllianceWindows::Current().OpenAllianceView) open(kBattlePage, tab);
}

}  // namespace

void ViewWarHall::ShowViewWarHall(CSLGObject* obj) {
  if (!obj) return;
  // Set before the window is shown, because the overload without an argument opens it for whatever
  // building is current.
  m_cBuilding() = obj->Building();
  ShowViewWarHall();
}

void ViewWarHall::ShowViewWarHall() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewWarHall>(UIMANAGE_MUTEX::UIMANAGE_ShowViewWarHall,
                                     ui ? ui->CenterAnchor() : nullptr, kRemoveTime);
}

void ViewWarHall::CloseCollege() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ShowViewWarHall, kRemoveTime);
}

void ViewWarHall::CloseView() {
  CloseCollege();
}

void ViewWarHall::BuildInfoCloseCallBack() {
  // Makes this window's own building current again before reopening, since m_cBuilding is shared
  // and may have been changed meanwhile.
  m_cBuilding() = m_selfCBuilding;
  ShowViewWarHall();
}

void ViewWarHall::Awake() {
  ViewBuildBase::Awake();
  const engine::Transform* root = &transform();
  _labRallSize = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_RallSize");
  _tsBattle = transform().Find("battle");
  _tsNumAttack = transform().Find("battle/img_attack_tips");
  _labNumAttack = TsTools::FindChildCom<widgets::UILabel>(root, "battle/img_attack_tips/lab_num_tips");
  _tsNumDefense = transform().Find("battle/img_defense_tips");
  _labNumDefense = TsTools::FindChildCom<widgets::UILabel>(root, "battle/img_defense_tips/lab_num_tips");
  _labNoDefense = TsTools::FindChildCom<widgets::UILabel>(root, "battle/lab_no_defense");
  _labNoAttack = TsTools::FindChildCom<widgets::UILabel>(root, "battle/lab_no_attack");
  _btnRallOrigin = TsTools::FindChildCom<widgets::UIButton>(root, "battle/Btn_RallOrigin");
  _btnRallDefense = TsTools::FindChildCom<widgets::UIButton>(root, "battle/Btn_RallDefense");
  // Both badges stay hidden until a count arrives through SetNum, so no placeholder number shows
  // while the request is under way.
  if (_tsNumAttack) _tsNumAttack->gameObject().SetActive(false);
  if (_tsNumDefense) _tsNumDefense->gameObject().SetActive(false);
  _labNoAlliance = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_NoAlliance");
  const bool inAlliance = !GlobalData::IsNotInAlliance();
  if (_labNoAlliance)
    _labNoAlliance->SetText(inAlliance ? "" : LanguageString::GetLang("你必须加入联盟·才能参与集结"));
  if (_tsBattle) _tsBattle->gameObject().SetActive(inAlliance);
}

void ViewWarHall::Start() {
  ViewBuildBase::Start();
  if (_labRallSize)
    _labRallSize->SetText(LanguageString::GetLang("combat_rally_007") + ":" +
                          StringUtils::FormatNum(UserRallyManager::GetRallCapacity()));
  if (_btnRallOrigin) _btnRallOrigin->onClick.Add(this, &ViewWarHall::RallOriginOnClick);
  if (_btnRallDefense) _btnRallDefense->onClick.Add(this, &ViewWarHall::RallDefenseOnClick);
}

void ViewWarHall::OnEnable() {
  ViewBuildBase::OnEnable();
  // Without an alliance there is neither a request nor a subscription; m_subscribed stays false
  // and OnDisable then has nothing to remove.
  if (GlobalData::IsNotInAlliance()) return;
  engine::Ref<ViewWarHall> self(this);
  UserRallyManager::ReqRallyBattleTeamLst(
      [self](const std::vector<world::RallyTeamInfo>& attack, const std::vector<world::RallyTeamInfo>& def) {
        // The reply can come after the window is gone, so the captured reference is tested before
        // any member is touched.
        if (!self) return;
        // The reply replaces both lists whole; rallies kept from an earlier showing do not add up
        // with the new ones.
        self->m_sides.attack = attack;
        self->m_sides.defense = def;
        self->SetNum(ViewRallBaseInfo::kTabAttack, static_cast<int>(attack.size()));
        self->SetNum(ViewRallBaseInfo::kTabDefense, static_cast<int>(def.size()));
      });
  UserRallyManager::onChangeRally().Add(this, &ViewWarHall::OnChangeRally);
  m_subscribed = true;
}

void ViewWarHall::OnDisable() {
  // Removes the handler only if this showing added it, which keeps Add and Remove paired across
  // repeated enabling and disabling.
  if (m_subscribed) UserRallyManager::onChangeRally().Remove(this, &ViewWarHall::OnChangeRally);
  m_subscribed = false;
  ViewBuildBase::OnDisable();
}

void ViewWarHall::SetNum(int tab, int count) {
  const bool attack = tab == ViewRallBaseInfo::kTabAttack;
  ShowRallyCount(attack ? _tsNumAttack : _tsNumDefense, attack ? _labNumAttack : _labNumDefense, count);
  // A count of 0 shows the side's notice and 1 or more hides it, so the notice follows every
  // change in both directions.
  if (const auto& empty = attack ? _labNoAttack : _labNoDefense) empty->gameObject().SetActive(count < 1);
}

void ViewWarHall::OnChangeRally(EmRallyChange option, const world::RallyTeamInfo& info) {
  // The tab is chosen by the same info that SideOf receives, so the count drawn belongs to the
  // list that was changed.
  const int tab = RallySides::IsDefense(info) ? ViewRallBaseInfo::kTabDefense : ViewRallBaseInfo::kTabAttack;
  switch (option) {
    case EmRallyChange::Created:
      m_sides.SideOf(info).push_back(info);
      SetNum(tab, static_cast<int>(m_sides.SideOf(info).size()));
      break;
    case EmRallyChange::Change:
    // These two neither add nor remove an entry, so both counts stand and no SetNum is needed.
    case EmRallyChange::Marched: RefreshUI(); break;
    case EmRallyChange::Cancel:
      m_sides.Remove(info);
      // The size is read after the removal: with 3 rallies on the side, cancelling one of them
      // draws 2.
      SetNum(tab, static_cast<int>(m_sides.SideOf(info).size()));
      break;
    default: RefuseRallyOption(option);
  }
}

void ViewWarHall::RallOriginOnClick() {
  OpenBattlePage(ViewRallBaseInfo::kTabAttack);
}

void ViewWarHall::RallDefenseOnClick() {
  OpenBattlePage(ViewRallBaseInfo::kTabDefense);
}

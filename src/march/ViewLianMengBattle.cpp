/*
 * Shows the alliance's rallies in two tabs that share one pair of lists, m_sides. Enabling the
 * panel requests both lists in full and subscribes to rally changes, which then edit the lists in
 * place. Tab taps, replies, changes and rows that report their rally as marching end in Redraw,
 * which points _curretTeam at the current tab's list and refills the loop list from it. GetData
 * and OnRefreshItem read through that pointer, so it has to be set before the fill.
 */
#include "march/ViewLianMengBattle.h"

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIToggle.h"
#include "ui/LoopListFill.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/ViewSureOption.h"

namespace {

// Holds the one shared panel as client state. Instance hands it out by reference, so ShowStandIn
// can fill it and OnDestroy can empty it.
struct BattlePanel {
  engine::Ref<ViewLianMengBattle> instance;
};

}  // namespace

engine::Ref<ViewLianMengBattle>& ViewLianMengBattle::Instance() {
  return ClientState<BattlePanel>().instance;
}

// Reuses the registered panel or creates one, then opens it on the tab. pageType is cast straight
// to EmTabType, so 16 opens the started rallies and 17 those aimed at the alliance; the first
// argument is ignored.
void ViewLianMengBattle::ShowStandIn(int, int pageType) {
  auto& panel = Instance();
  if (!panel) {
    auto ui = UIManager::Instance();
    panel = GlobalData::NEWUI<ViewLianMengBattle>(ui ? ui->CenterAnchor() : nullptr, true);
    if (!panel) return;
  }
  panel->gameObject().SetActive(true);
  panel->SetTabType(static_cast<EmTabType>(pageType));
}

void ViewLianMengBattle::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  const engine::Transform* root = &transform();
  m_loopScrollView = TsTools::FindChildCom<widgets::LoopScrollView>(root, "ScrollView/Grid_Attack");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(root, "ScrollView/Grid_Attack");
  if (m_loopScrollView) m_loopScrollView->Init(true);
  _labLeftType = TsTools::FindChildCom<widgets::UILabel>(root, "lab_left_type");
  _labRightType = TsTools::FindChildCom<widgets::UILabel>(root, "lab_right_type");
  _btnAttack = TsTools::FindChildCom<widgets::UIToggle>(root, "Btn_Attack");
  _btnDefense = TsTools::FindChildCom<widgets::UIToggle>(root, "Btn_Defense");
  _tsNumAttack = transform().Find("img_attack_tips");
  _labNumAttack = TsTools::FindChildCom<widgets::UILabel>(root, "img_attack_tips/lab_num_tips");
  _tsNumDefense = transform().Find("img_defense_tips");
  _labNumDefense = TsTools::FindChildCom<widgets::UILabel>(root, "img_defense_tips/lab_num_tips");
  if (_tsNumAttack) _tsNumAttack->gameObject().SetActive(false);
  if (_tsNumDefense) _tsNumDefense->gameObject().SetActive(false);
}

void ViewLianMengBattle::Start() {
  engine::Ref<ViewLianMengBattle> self(this);
  auto bind = [self](const engine::Ref<widgets::UIToggle>& toggle, EmTabType tab) {
    if (!toggle) return;
    engine::Ref<widgets::UIToggle> weak = toggle;
    toggle->onChange
        .Add([self, weak, tab] {
          // onChange also reports a toggle being switched off. Only the one now on may choose the
          // tab, otherwise the tab being left could win.
          if (!self || !weak || !weak->value()) return;
          self->_curTabType = tab;
          self->Redraw();
        })
        .Release();
  };
  bind(_btnDefense, EmTabType::Rally_Defense);
  bind(_btnAttack, EmTabType::Rally_Attack);
}

void ViewLianMengBattle::OnDestroy() {
  // Clears the shared reference only if it still names this panel, so a late destroy cannot drop a
  // newer one.
  if (Instance().Get() == this) Instance() = engine::Ref<ViewLianMengBattle>();
}

void ViewLianMengBattle::SetTabType(EmTabType tab) {
  // The tab is stored before the toggle is set, so the final Redraw draws the right list even when
  // the toggle is missing or raises nothing.
  _curTabType = tab;
  if (tab == EmTabType::Rally_Defense && _btnDefense)
    _btnDefense->Set(true, true);
  else if (tab == EmTabType::Rally_Attack && _btnAttack)
    _btnAttack->Set(true, true);
  Redraw();
}

void ViewLianMengBattle::Redraw() {
  const bool attack = _curTabType == EmTabType::Rally_Attack;
  if (_labLeftType) _labLeftType->SetText(LanguageString::GetLang(attack ? "combat_rally_010" : "发起敌人"));
  if (_labRightType)
    _labRightType->SetText(LanguageString::GetLang(attack ? "combat_rally_011" : "目标盟友"));
  _curretTeam = attack ? &m_sides.attack : &m_sides.defense;
  FillLoopList(m_loopScrollView, m_grid, GetData(),
               [this](engine::GameObject& row, int index) { OnRefreshItem(row, index); });
}

int ViewLianMengBattle::GetData() {
  return _curretTeam ? static_cast<int>(_curretTeam->size()) : 0;
}

void ViewLianMengBattle::OnRefreshItem(engine::GameObject& row, int index) {
  // The reference writes into the map, so the component lookup is done once per row object and
  // repeated only while it finds nothing.
  auto& item = ItemBaseDic[row.GetInstanceID()];
  if (!item) item = row.GetComponent<ViewRallBaseInfo>();
  // The index is checked against the list as it is now: with 3 rallies only 0 to 2 are drawn.
  if (!item || !_curretTeam || index < 0 || index >= static_cast<int>(_curretTeam->size())) return;
  engine::Ref<ViewLianMengBattle> self(this);
  item->Init(static_cast<int>(_curTabType), (*_curretTeam)[static_cast<std::size_t>(index)],
             [self](const world::RallyTeamInfo& team) {
               if (self) self->RowLeft(team);
             });
}

void ViewLianMengBattle::RowLeft(const world::RallyTeamInfo& team) {
  world::ClientRallyTeamInfo state{team, std::nullopt, false};
  // A row's report removes its rally only if the state worked out here is Marching; in other
  // states the list stays as it is.
  if (world::StateRally(state) != world::EmRallyState::Marching || !_curretTeam) return;
  std::erase_if(*_curretTeam,
                [&](const world::RallyTeamInfo& kept) { return kept.teamid() == team.teamid(); });
  Redraw();
}

void ViewLianMengBattle::OnEnable() {
  // Outside an alliance nothing is requested or subscribed, and m_subscribed stays false so that
  // OnDisable skips the removal.
  if (GlobalData::IsNotInAlliance()) return;
  engine::Ref<ViewLianMengBattle> self(this);
  UserRallyManager::ReqRallyBattleTeamLst(
      [self](const std::vector<world::RallyTeamInfo>& attack, const std::vector<world::RallyTeamInfo>& def) {
        if (!self) return;
        // Copies into the existing vectors, so a _curretTeam set earlier still points at a live
        // list.
        self->m_sides.attack = attack;
        self->m_sides.defense = def;
        self->SetNum(true, static_cast<int>(attack.size()));
        self->SetNum(false, static_cast<int>(def.size()));
        self->Redraw();
      });
  UserRallyManager::onChangeRally().Add(this, &ViewLianMengBattle::OnChangeRally);
  m_subscribed = true;
}

void ViewLianMengBattle::OnDisable() {
  if (m_subscribed) UserRallyManager::onChangeRally().Remove(this, &ViewLianMengBattle::OnChangeRally);
  m_subscribed = false;
}

void ViewLianMengBattle::SetNum(bool attack, int count) {
  ShowRallyCount(attack ? _tsNumAttack : _tsNumDefense, attack ? _labNumAttack : _labNumDefense, count);
}

void ViewLianMengBattle::OnChangeRally(EmRallyChange option, const world::RallyTeamInfo& info) {
  const bool defense = RallySides::IsDefense(info);
  switch (option) {
    case EmRallyChange::Created:
      // The rally joins the side SideOf picks, and only that side's count is redrawn. SetNum takes
      // true for attack, hence the negated defense flag.
      m_sides.SideOf(info).push_back(info);
      SetNum(!defense, static_cast<int>(m_sides.SideOf(info).size()));
      break;
    case EmRallyChange::Change:
    case EmRallyChange::Marched: break;
    case EmRallyChange::Cancel: {
      // Remove returns the name needed for the notice, and it runs before the count is read:
      // cancelling one of 3 rallies shows 2.
      const std::string name = m_sides.Remove(info);
      SetNum(!defense, static_cast<int>(m_sides.SideOf(info).size()));
      ViewSureOption::ShowSureOption([] {},
                                     StringUtils::Format(LanguageString::GetLang("combat_rally_033"), name));
      break;
    }
    default: RefuseRallyOption(option);
  }
  Redraw();
}

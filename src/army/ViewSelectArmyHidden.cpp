/*
 * Lets the player pick soldiers for hiding and sends the pick to the server. Showing the window
 * rebuilds everything: GetData copies the army records and fills the choice, then OnRefreshItem
 * builds the rows from both. Rows report new counts to SelectChangeCallBack, which keeps
 * m_selectSoliderDic, m_selectSoliderTotal and the row ranges in step with the limit. Confirming
 * sends the choice and closes the window, so the reply goes to a static handler that touches just
 * the shared army list.
 */
#include "army/ViewSelectArmyHidden.h"

#include <algorithm>
#include <string>

#include "army/ArmyViewHelpers.h"
#include "army/ViewHiddenArmyHole.h"
#include "core/AnimationHelpers.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIGrid.h"
#include "player/CUserGeneralManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

void ViewSelectArmyHidden::ShowViewSelectArmyHidden() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewSelectArmyHidden>(UIMANAGE_MUTEX::UIMANAGE_ViewSelectArmyHiddden,
                                              ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

void ViewSelectArmyHidden::CloseViewSelectArmyHidden() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewSelectArmyHiddden, 5.0f);
}

void ViewSelectArmyHidden::OnReceiveHiddenArmy(Network::SocketConnectEventArgs* e) {
  engine::Debug::Log("OnReceiveHiddenArmy");
  if (!e) return;
  // A negative size is raised to 0 before the cast, which would otherwise turn it into a huge
  // unsigned length.
  const auto list = Network::DataHelper::BytesToObject<response::UserArmyList>(
      e->bytesData, 0, static_cast<std::size_t>(std::max(e->bytesSize, 0)));
  // A reply that yields no list leaves the player's armies as they were.
  if (!list) return;
  GlobalData::LstArmy().assign(list->armylist().begin(), list->armylist().end());
}

void ViewSelectArmyHidden::Awake() {
  const engine::Transform* root = &transform();
  m_lordToggle = TsTools::FindChildCom<widgets::UIToggle>(root, "SelectHero");
  m_lordIcon = TsTools::FindChildCom<widgets::UISprite>(root, "SelectHero/LordIcon");
  m_gridTr = transform().Find("ScrollView/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(root, "ScrollView/Grid");
  m_itemTemplate = transform().Find("ScrollView/Grid/Item");
  m_selectResultLabel = TsTools::FindChildCom<widgets::UILabel>(root, "SelectResultLabel");
  m_totalLabel = TsTools::FindChildCom<widgets::UILabel>(root, "TotalLabel");
  m_hiddenTimeLabel = TsTools::FindChildCom<widgets::UILabel>(root, "HiddenTimeLabel");
  m_clearBtn = TsTools::FindChildCom<widgets::UIButton>(root, "ClearBtn");
  m_clearLabel = TsTools::FindChildCom<widgets::UILabel>(root, "ClearBtn/Label");
  m_sureBtn = TsTools::FindChildCom<widgets::UIButton>(root, "SureBtn");
  m_particle = army::ObjectAt(*root, "SureBtn/bangzi/ParticleSystem");
  m_anim = gameObject().GetComponentInChildren<PlayUIAnimAndParticle>(true);
  if (m_lordToggle) m_lordToggle->onChange.Add(this, &ViewSelectArmyHidden::SelectLordChange);
  if (m_clearBtn) m_clearBtn->onClick.Add(this, &ViewSelectArmyHidden::ClearSoliderOnClick);
  if (m_sureBtn) m_sureBtn->onClick.Add(this, &ViewSelectArmyHidden::AffirmOnClick);
}

void ViewSelectArmyHidden::OnEnable() {
  // Set before RefreshUI, because the button label and GetData both read it; each showing thus
  // starts with the limit filled.
  selectAllArmy = true;
  RefreshUI();
}

void ViewSelectArmyHidden::OnDisable() {
  GlobalData::DestroyItemList(trList);
  soliderSelectDic.clear();
}

// Points into m_selectSoliderDic, so the result holds good until the next emplace_back or clear.
// Null means the kind has no entry.
int64_t* ViewSelectArmyHidden::Chosen(int armyId) {
  for (auto& [id, count] : m_selectSoliderDic)
    if (id == armyId) return &count;
  return nullptr;
}

int64_t ViewSelectArmyHidden::SoliderSelect(int m_armyID) const {
  for (const auto& [id, count] : m_selectSoliderDic)
    if (id == m_armyID) return count;
  return 0;
}

void ViewSelectArmyHidden::RefreshUI() {
  m_selectSoliderDic.clear();
  ResetClearLabel();
  // Must come before the total label and the rows, which read the limit, userArmyList and the
  // choice set here.
  GetData();
  army::SetText(m_totalLabel, std::to_string(m_maxSelectCount));
  if (m_lordIcon) m_lordIcon->SetSpriteName(CUserGeneralManage::GeneralHeroIcon());
  const int index = std::clamp(ViewHiddenArmyHole::SelectIndex(), 0,
                               static_cast<int>(ViewHiddenArmyHole::timeArr.size()) - 1);
  army::SetText(m_hiddenTimeLabel, LanguageString::String(ViewHiddenArmyHole::timeArr[index]));
  OnRefreshItem();
  RepositionGrid();
}

void ViewSelectArmyHidden::GetData() {
  m_maxSelectCount = GlobalData::GetMarchMaxSize();
  userArmyList.clear();
  m_selectSoliderTotal = 0;
  m_selectSoliderDic.clear();
  const auto& armies = GlobalData::LstArmy();
  // With a limit of 100 and free counts met in the order 60, 50 and 20, the kinds get 60, 40 and
  // 0.
  for (auto it = armies.rbegin(); it != armies.rend(); ++it) {
    if (it->freecount() <= 0) continue;
    userArmyList.push_back(*it);
    int64_t count = 0;
    if (selectAllArmy) {
      count = m_selectSoliderTotal + it->freecount() <= m_maxSelectCount
                  ? it->freecount()
                  : std::max<int64_t>(m_maxSelectCount - m_selectSoliderTotal, 0);
      m_selectSoliderTotal += count;
    }
    if (int64_t* chosen = Chosen(it->armyid()))
      *chosen = count;
    else
      m_selectSoliderDic.emplace_back(it->armyid(), count);
    // The stack and its count are stored by now, as Reset looks both up itself and ignores its
    // second argument. On opening there are no rows yet and this does nothing; it serves
    // ClearSoliderOnClick, which keeps the rows.
    Reset(it->armyid(), count);
  }
  SetSelectLabel();
}

void ViewSelectArmyHidden::OnRefreshItem() {
  GlobalData::DestroyItemList(trList);
  soliderSelectDic.clear();
  if (!m_gridTr || !m_itemTemplate) return;
  for (const auto& stack : userArmyList) {
    auto copy = GlobalData::CloneItem(m_gridTr.Get(), m_itemTemplate.Get());
    if (!copy) continue;
    trList.push_back(copy);
    auto row = copy->gameObject().GetComponent<ViewSoliderSelectItem>();
    if (!row) continue;
    const int id = stack.armyid();
    soliderSelectDic[id] = row;
    const int64_t chosen = SoliderSelect(id);
    // The row calls back later, so the lambda tests this reference before it uses the window.
    engine::Ref<ViewSelectArmyHidden> self(this);
    row->Init(id, chosen, stack.freecount(), [self](int armyId, int64_t count) {
      if (self) self->SelectChangeCallBack(armyId, count);
    });
    row->Show(true);
    row->ResetSelectCount(chosen, m_maxSelectCount);
  }
}

void ViewSelectArmyHidden::Reset(int m_armyID, int64_t) {
  for (const auto& stack : userArmyList) {
    if (stack.armyid() != m_armyID) continue;
    const int64_t chosen = SoliderSelect(m_armyID);
    const auto row = soliderSelectDic.find(m_armyID);
    if (chosen >= 0 && row != soliderSelectDic.end() && row->second)
      row->second->ResetSelectCount(chosen, stack.freecount());
    return;
  }
}

// Takes the kind's old count out of the total, adds the new one, then checks the limit. With a
// limit of 100 and kinds at 60 and 30, raising the first to 80 makes the total 110; the room is
// 100 - (110 - 80) = 70, so that kind is set to 70 and the total to 100.
void ViewSelectArmyHidden::SelectChangeCallBack(int m_armyID, int64_t m_count) {
  int64_t* chosen = Chosen(m_armyID);
  const int64_t old = chosen ? *chosen : 0;
  m_selectSoliderTotal -= old;
  if (chosen)
    *chosen = m_count;
  else
    m_selectSoliderDic.emplace_back(m_armyID, m_count);
  m_selectSoliderTotal += m_count;
  if (m_selectSoliderTotal > m_maxSelectCount) {
    const int64_t room = std::max<int64_t>(m_maxSelectCount - (m_selectSoliderTotal - m_count), 0);
    m_selectSoliderTotal = m_maxSelectCount;
    *Chosen(m_armyID) = room;
    // The row's range shrinks to the room too. It gets its full range back once a change to
    // another kind leaves the total within the limit.
    if (const auto row = soliderSelectDic.find(m_armyID); row != soliderSelectDic.end() && row->second)
      row->second->ResetSelectCount(room, room);
  } else {
    // Lowering one kind may have freed room for a row held down earlier, so the other rows return
    // to their full range.
    for (const auto& stack : userArmyList) {
      if (stack.armyid() == m_armyID) continue;
      const int64_t other = SoliderSelect(stack.armyid());
      const auto row = soliderSelectDic.find(stack.armyid());
      if (other >= 0 && row != soliderSelectDic.end() && row->second)
        row->second->ResetSelectCount(other, stack.freecount());
    }
  }
  SetSelectLabel();
}

void ViewSelectArmyHidden::SetSelectLabel() {
  army::SetText(m_selectResultLabel, std::to_string(m_selectSoliderTotal));
}

void ViewSelectArmyHidden::ResetClearLabel() {
  army::SetText(m_clearLabel, LanguageString::String(selectAllArmy ? "Button_002" : "Button_003"));
}

void ViewSelectArmyHidden::ClearSoliderOnClick() {
  // Flipped first, since GetData and the label both read it. The rows stay in place and are
  // updated through Reset.
  selectAllArmy = !selectAllArmy;
  GetData();
  ResetClearLabel();
}

void ViewSelectArmyHidden::SelectLordChange() {
  if (m_lordToggle) m_isSelectLord = m_lordToggle->value();
}

void ViewSelectArmyHidden::AffirmOnClick() {
  // The lord alone is not enough: soldiers must be chosen whether or not his toggle is on.
  if (m_selectSoliderTotal <= 0) {
    if (auto ui = UIManager::Instance()) ui->AddHudText("[ff0000]没有选择士兵[-]");
    return;
  }
  if (m_particle) m_particle->SetActive(true);
  engine::Ref<ViewSelectArmyHidden> self(this);
  const auto send = [self] {
    if (self) self->SendHiddenArmy();
  };
  if (m_anim)
    m_anim->Play(send);
  else
    send();
}

void ViewSelectArmyHidden::SendHiddenArmy() {
  request::ArmyListReq req;
  for (const auto& [id, count] : m_selectSoliderDic) {
    if (id < 1) continue;
    auto* item = req.add_armylist()->mutable_item();
    item->set_itemid(id);
    item->set_itemcount(army::WireCount(count));
  }
  req.set_isimmediately(m_isSelectLord);
  // SelectIndex counts from 0 and the request from 1, so index 2 goes out as 3.
  req.set_code(ViewHiddenArmyHole::SelectIndex() + 1);
  Global::SendData(req, Network::TCPGameServerCmds::ARMY_HIDDEN, &ViewSelectArmyHidden::OnReceiveHiddenArmy);
  Close();
}

void ViewSelectArmyHidden::RepositionGrid() {
  if (!m_grid) return;
  m_grid->Reposition();
  m_grid->repositionNow = true;
}

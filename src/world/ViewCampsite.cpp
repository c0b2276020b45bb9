/*
 * Opens the camp window for a player record and, given a map point, decides which of three button
 * groups the player sees. Init also copies the march that belongs to the player's own camp, and
 * the recall and army buttons later work from those copies, so they depend on Init having run for
 * the current point. The other buttons lead to the scout or troop window, or show a notice. A
 * handler that hands over closes this window, while one that stops at a check leaves it open.
 */
#include "world/ViewCampsite.h"

#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "march/CMarchManage.h"
#include "march/EmCropsType.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "march/ViewMarchDetailInfo.h"
#include "march/ViewMarchTroops.h"
#include "march/ViewScout.h"
#include "platform/engine/Debug.h"
#include "player/CUserStateManage.h"
#include "player/UserInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

constexpr float kRemoveTime = 5.0f;

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// Without a node registry nothing opens. A missing UIManager only means that no anchor is passed.
// The qualified call runs the base class's Init for a player record, because this class overrides
// only the one for a map point.
void ViewCampsite::ShowViewCampsite(const std::shared_ptr<world::PlayerInfo>& player) {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  if (auto window = registry->ShowUINodes<ViewCampsite>(UIMANAGE_MUTEX::UIMANAGE_ViewCampsite,
                                                        ui ? ui->CenterAnchor() : nullptr, kRemoveTime))
    window->ViewWorldPointBase::Init(player);
}

void ViewCampsite::CloseViewCampsite() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewCampsite, kRemoveTime);
}

void ViewCampsite::Awake() {
  ViewWorldPointBase::Awake();
  const engine::Transform* root = &transform();
  lord.Find(root);
  typeTrList = {transform().Find("Type0"), transform().Find("Type1"), transform().Find("Type2")};
  // A button missing from the layout is skipped, so the remaining ones still get their handlers.
  auto bind = [this, root](const char* path, void (ViewCampsite::*method)()) {
    if (auto button = TsTools::FindChildCom<widgets::UIButton>(root, path)) button->onClick.Add(this, method);
  };
  bind("Type0/EnterManorBtn", &ViewCampsite::RecallOnClick);
  bind("Type0/InspectArmyBtn", &ViewCampsite::InspectArmyOnClick);
  bind("Type1/PlayerInfoBtn", &ViewCampsite::PlayerInfoOnClick);
  bind("Type1/ScoutBtn", &ViewCampsite::ScoutOnClick);
  bind("Type1/AttackBtn", &ViewCampsite::AttackOnClick);
  bind("Type2/PlayerInfoBtn", &ViewCampsite::PlayerInfoOnClick);
}

void ViewCampsite::Init(const world::PointInfo& point) {
  ViewWorldPointBase::Init(point);
  // Both copies are dropped first, so that a window filled again for another camp cannot recall or
  // show the march of the earlier one.
  m_MarchInfo.reset();
  m_UserMarchInfo.reset();
  SetText(m_nameLabel, point.name());
  if (m_playerInfo) SetText(lord.m_vipLabel, std::to_string(m_playerInfo->vip()));
  const auto& user = GlobalData::m_userInfo();
  // Without a user record the camp counts as somebody else's, which keeps the recall group hidden.
  m_isSelf = user && point.owneruid() == user->userID();
  if (m_isSelf) {
    // The camp's own march: the last encamped march found on this tile.
    for (const world::UserMarchInfo& march : CMarchManage::GetMarchInfo(EmMarchState::ENCAMPING)) {
      // All three coordinates must agree: a march to the same x and y under another k is not this
      // camp's.
      const common::Position& target = march.marchinfo().target();
      if (target.k() == point.k() && target.x() == point.x() && target.y() == point.y()) {
        // These are copies, so the buttons do not depend on the march list after this loop.
        m_MarchInfo = march.marchinfo();
        m_UserMarchInfo = march;
      }
    }
    showIndex = 0;
  } else {
    // The index selects the object of the same number: 0 for the own camp, 2 for a camp of the own
    // alliance, 1 for all others. Without player info the alliance cannot be tested and the result
    // is 1.
    showIndex = m_playerInfo && LordPanel::IsOwnAlliance(*m_playerInfo, point) ? 2 : 1;
  }
  // Exactly the chosen group is switched on and the others off. With showIndex 2, "Type0" and
  // "Type1" are hidden and "Type2" is shown.
  for (std::size_t i = 0; i < typeTrList.size(); ++i)
    if (typeTrList[i]) typeTrList[i]->gameObject().SetActive(static_cast<int>(i) == showIndex);
  Refresh();
}

// Without player info the lord panel and the coordinates keep what they showed before. Otherwise a
// point with k 3, x 120 and y 45 reads "K:3 X:120 Y:45".
void ViewCampsite::Refresh() {
  if (!m_playerInfo) return;
  lord.Fill(*m_playerInfo, m_pointInfo, LanguageString::GetLang("TS_tip_005"));
  SetText(m_CoordLabel, "K:" + std::to_string(m_pointInfo.k()) + " X:" + std::to_string(m_pointInfo.x()) +
                            " Y:" + std::to_string(m_pointInfo.y()));
}

void ViewCampsite::PlayerInfoOnClick() {
  if (auto ui = UIManager::Instance()) ui->AddHudText("[ff0000]" + LanguageString::String("LS_003") + "[-]");
}

void ViewCampsite::RecallOnClick() {
  // Set only by Init for an own camp with a matching march; otherwise the click does nothing and
  // the window stays open.
  if (!m_MarchInfo) return;
  world::ChangeMarchReq req;
  req.set_marchid(m_MarchInfo->marchid());
  CMarchManage::SendReturnHome(req, *m_MarchInfo, nullptr);
  Close();
}

void ViewCampsite::InspectArmyOnClick() {
  if (!m_UserMarchInfo) {
    engine::Debug::Log("UserMarchInfo is null");
    return;
  }
  ViewMarchDetailInfo::ShowMarchDetailInfo(*m_UserMarchInfo);
  Close();
}

void ViewCampsite::ScoutOnClick() {
  if (CMarchManage::IsMarchUpperLimit()) {
    ViewSureOption::ShowSureOption({}, LanguageString::GetLang("TS_tip_011"));
    return;
  }
  ViewScout::ShowViewScout(m_pointInfo);
  Close();
}

void ViewCampsite::AttackOnClick() {
  // A target whose shield still has time left cannot be attacked: the player gets a notice and no
  // troop window opens.
  if (CUserStateManage::ShieldLeftTime(m_pointInfo.shieldtime()) > 0) {
    ViewSureOption::ShowSureOption([] {}, LanguageString::String("TS_tip_000"),
                                   LanguageString::String("TS_tip_003"),
                                   LanguageString::String("Button_000"));
    return;
  }
  auto window = ViewMarchTroops::ShowMarchTroops(EmCropsType::BATTLE, m_pointInfo.x(), m_pointInfo.y());
  if (window) {
    engine::Ref<ViewCampsite> self(this);
    window->onClickMarch = [self](const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                                  float speed) {
      // The callback runs after this window has been told to close, so the reference is tested
      // before it is used.
      if (self) self->MarchArmy(armys, heros, speed);
    };
  }
  Close();
}

// Reads the target from m_pointInfo when the march is sent, not when the troop window was opened.
// The speed passed by the troop window is ignored.
void ViewCampsite::MarchArmy(const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                             float) {
  common::Position position;
  position.set_x(m_pointInfo.x());
  position.set_y(m_pointInfo.y());
  MapManager::DispatchTroops(EmCropsType::BATTLE, &position, armys, heros, -1, 0, nullptr);
}

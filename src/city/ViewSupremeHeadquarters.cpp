/*
 * Shows the headquarters window, adding the player's name, head icon and alliance rank badge to
 * what the building window base provides. It opens either for a building object or, through the
 * version without parameters, directly by window id. While enabled it listens for profile changes,
 * and UserNameChange serves both that event and the normal refresh, so the two draw the same top
 * part.
 */
#include "city/ViewSupremeHeadquarters.h"

#include <string>

#include "account/ViewChangeName.h"
#include "city/CSLGObject.h"
#include "city/ShowBuildWindow.h"
#include "core/GlobalData.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
constexpr float kKeep = 5.0f;
}  // namespace

void ViewSupremeHeadquarters::ShowViewSupremeHeadquarters(CSLGObject* p_cSLGOjbect) {
  ShowBuildWindow<ViewSupremeHeadquarters>(p_cSLGOjbect, UIMANAGE_MUTEX::UIMANAGE_ViewSupremeHeadquarters);
}

void ViewSupremeHeadquarters::ShowViewSupremeHeadquarters() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  registry->ShowUINodes<ViewSupremeHeadquarters>(UIMANAGE_MUTEX::UIMANAGE_ViewSupremeHeadquarters,
                                                 ui ? ui->CenterAnchor() : nullptr, kKeep);
}

void ViewSupremeHeadquarters::CloseView() {
  HideBuildWindow(UIMANAGE_MUTEX::UIMANAGE_ViewSupremeHeadquarters);
}

void ViewSupremeHeadquarters::BuildInfoCloseCallBack() {
  ShowViewSupremeHeadquarters(SelfObject());
}

void ViewSupremeHeadquarters::GetUI() {
  // The base goes first: the lookups below start from tr, which this class does not set itself.
  ViewBuildBase::GetUI();
  m_vipBtn = TsTools::FindChildCom<widgets::UIButton>(tr.Get(), "Top/VipBtn");
  _labVip = TsTools::FindChildCom<widgets::UILabel>(tr.Get(), "Top/VipBtn/Label");
  m_ivBtn = TsTools::FindChildCom<widgets::UIButton>(tr.Get(), "Top/IVBtn");
  m_headIcon = TsTools::FindChildCom<widgets::UISprite>(tr.Get(), "Top/HeadIcon");
  m_playerName = TsTools::FindChildCom<widgets::UILabel>(tr.Get(), "Top/PlayNameLabel");
  m_changeNameBtn = TsTools::FindChildCom<widgets::UIButton>(tr.Get(), "Top/ChangeNameBtn");
  if (m_changeNameBtn) m_changeNameBtn->onClick.Add(this, &ViewSupremeHeadquarters::ChangeNameOnClick);
}

void ViewSupremeHeadquarters::OnEnable() {
  ViewBuildBase::OnEnable();
  // Paired with the removal in OnDisable, so a profile change does not reach a hidden window.
  CUserProfile::UserProfileChange().Add(this, &ViewSupremeHeadquarters::UserNameChange);
}

void ViewSupremeHeadquarters::OnDisable() {
  ViewBuildBase::OnDisable();
  CUserProfile::UserProfileChange().Remove(this, &ViewSupremeHeadquarters::UserNameChange);
}

void ViewSupremeHeadquarters::RefreshUI() {
  ViewBuildBase::RefreshUI();
  // The two rows are only a condition here; none of their values is used for the top part.
  if (m_buildData && m_buildDesData) {
    UserNameChange();
  } else {
    engine::Debug::LogError("ViewSupremeHeadquarters: no headquarters rows");
  }
}

void ViewSupremeHeadquarters::UserNameChange() {
  if (m_playerName) m_playerName->SetText(CUserProfile::UserName());
  if (m_headIcon) m_headIcon->SetSpriteName(CUserGeneralManage::GeneralHeroIcon());
  if (_labVip) _labVip->SetText("1");
  if (!m_ivBtn) return;
  // A player without an alliance gets no badge, and the return also keeps the rank below from
  // being read, since that needs the alliance data. The check stands last because it leaves the
  // method: the name and icon are already set.
  if (GlobalData::IsNotInAlliance()) {
    m_ivBtn->gameObject().SetActive(false);
    return;
  }
  m_ivBtn->gameObject().SetActive(true);
  // Rank 3 selects the sprite "jibie_3".
  if (auto badge = m_ivBtn->gameObject().GetComponent<widgets::UISprite>())
    badge->SetSpriteName("jibie_" + std::to_string(GlobalData::RoleData()->my_AllianceUserInfo->rank()));
}

void ViewSupremeHeadquarters::ChangeNameOnClick() {
  ViewChangeName::ShowViewChangeName();
}

/*
 * Ties the button's visibility to the citadel level and to building changes. Awake reads the
 * required level before OnEnable makes the first comparison; from then until OnDisable the
 * building callback repeats it. A tap starts a request through CActivityManage, and the list opens
 * from the callback handed over with it, not from the tap itself.
 */
#include "quest/ViewActivity.h"

#include <charconv>
#include <string>

#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "city/CheckBuildingUp.h"
#include "core/Global.h"
#include "platform/widgets/UIEventListener.h"
#include "quest/CActivityManage.h"
#include "quest/ViewActivityPreview.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Text without a leading number, or a number too large for int, leaves value at 0; "12a" gives 12.
int ParseLevel(const std::string& text) {
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

}  // namespace

void ViewActivity::Show() {
  auto registry = UINodeManager::Instance();
  auto ui = UIManager::Instance();
  if (!registry) return;
  engine::Transform* parent = ui && ui->m_anchorTopLeft ? &ui->m_anchorTopLeft->transform() : nullptr;
  registry->ShowUINodes<ViewActivity>(UIMANAGE_MUTEX::UIMANAGE_ViewActivity, parent, 5.0f);
}

void ViewActivity::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewActivity, 5.0f);
}

void ViewActivity::Awake() {
  if (auto button = transform().Find("ActivityBtn")) {
    m_activityBtn = engine::Ref<engine::GameObject>(&button->gameObject());
    widgets::UIEventListener::Get(*m_activityBtn)->onClick.Add(this, &ViewActivity::OnActivityClick);
  }
  m_castleMin = ParseLevel(Global::getConstantConfigParam("event_castle_min"));
}

void ViewActivity::OnEnable() {
  m_buildChange = CBuildingManage::BuildChangeCallBack().Add(this, &ViewActivity::RefreshButtonAt);
  // Catches up with building changes made while this object was unsubscribed.
  RefreshButton();
}

void ViewActivity::OnDisable() {
  CBuildingManage::BuildChangeCallBack().Remove(m_buildChange);
  m_buildChange = {};
}

void ViewActivity::RefreshButton() {
  if (!m_activityBtn) return;
  CBuilding* citadel = nullptr;
  // Switches the child button, not this object, so the building subscription lives on while the
  // button is hidden.
  m_activityBtn->SetActive(CheckBuildingUp::MaxLevelBuildType(CObjectType::CObjectType_Citadel, citadel) >=
                           m_castleMin);
}

void ViewActivity::OnActivityClick(engine::GameObject&) {
  CActivityManage::SendActivity([] { ViewActivityPreview::Show(); });
}

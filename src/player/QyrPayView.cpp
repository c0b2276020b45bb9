/*
 * Rebuilds the shop's cell list from the player's pack list at each showing and empties it at each
 * hiding, so no cell lasts from one showing to the next. Awake looks up the children once;
 * OnEnable and OnDisable then do the paired work of filling and clearing the list, starting and
 * hiding the finger, and subscribing to and leaving the purchase event. Closing the window and a
 * successful purchase both end in the same diamond refresh, but only the purchase shows a message.
 */
#include "player/QyrPayView.h"

#include "account/QyrAccountSetView.h"
#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UITable.h"
#include "player/PayExchangeCell.h"
#include "player/PayGoldCell.h"
#include "player/PayTitle.h"
#include "player/QyrPayCon.h"
#include "ui/TsTools.h"
#include "ui/UINodeManager.h"
#include "ui/ViewMessagePanel.h"

void QyrPayView::Awake() {
  m_TitleCopy = transform().Find("PayTitle");
  if (m_TitleCopy) tilecell = m_TitleCopy->gameObject().GetComponent<PayTitle>();
  m_gridTr = transform().Find("ScrollView/Grid");
  m_GoldtemCopy = transform().Find("GoldCell");
  // The template stays inactive so that only its copies appear in the list.
  if (m_GoldtemCopy) m_GoldtemCopy->gameObject().SetActive(false);
  m_FingerTP = TsTools::FindChildCom<widgets::TweenPosition>(&transform(), "Finger");
  if (m_FingerTP) m_FingerTP->onFinished.Add(this, &QyrPayView::FingerTweenFinish);
  World = TsTools::FindChildCom<widgets::UIButton>(&transform(), "World");
  if (World) World->onClick.Add([] { QyrAccountSetView::ShowView(); }).Release();
}

void QyrPayView::OnEnable() {
  BuildList();
  if (m_FingerTP) {
    m_FingerTP->gameObject().SetActive(true);
    // Rewinds first, because the tween was left at its end, or part way, by the previous showing.
    m_FingerTP->ResetToBeginning();
    m_FingerTP->PlayForward();
  }
  if (auto bus = EventManager::instance())
    bus->Subscribe(EventManagerType::PaySuccess, this, &QyrPayView::OnPaySuccess);
}

void QyrPayView::OnDisable() {
  ClearList();
  // Hiding may come before the tween has finished, so the finger is put away here as well.
  FingerTweenFinish();
  if (auto bus = EventManager::instance();
      bus && bus->Check(EventManagerType::PaySuccess, this, &QyrPayView::OnPaySuccess))
    bus->Unsubscribe(EventManagerType::PaySuccess, this, &QyrPayView::OnPaySuccess);
}

void QyrPayView::BuildList() {
  // Starting from an empty grid keeps a second build from listing the packs twice.
  ClearList();
  if (!m_gridTr) return;
  for (const auto& pack : QyrPayCon::Player().m_ExchangeInforList) {
    if (pack.type() != 0) {
      if (auto cell = GlobalData::AddByName<PayExchangeCell>("Exchange1000", m_gridTr.Get())) {
        cell->gameObject().SetActive(true);
        cell->Init(&pack);
      }
    } else if (auto copy = CopyItem(m_gridTr.Get(), m_GoldtemCopy.Get())) {
      copy->gameObject().SetActive(true);
      if (auto gold = copy->gameObject().GetComponent<PayGoldCell>()) gold->Init(&pack);
    }
  }
  // The table can place the cells only once all of them are below it, so the layout comes after
  // the loop.
  if (auto table = m_gridTr->gameObject().GetComponent<widgets::UITable>()) {
    table->Reposition();
    table->repositionNow = true;
  }
}

void QyrPayView::ClearList() {
  if (!m_gridTr) return;
  // Takes child 0 until none is left. The loop ends only because each child is detached:
  // destruction waits for the end of the frame, so without SetParent the count would never fall.
  while (m_gridTr->childCount() > 0) {
    engine::Ref<engine::Transform> child = m_gridTr->GetChild(0);
    child->gameObject().SetActive(false);
    child->SetParent(nullptr, false);  // out of the layout now; destroyed at the end of the frame
    engine::Object::Destroy(engine::Ref<engine::Object>(&child->gameObject()));
  }
  // Moves the scroll view above the grid back to its origin, so an earlier scroll offset does not
  // carry over.
  if (auto content = m_gridTr->parent()) content->SetLocalPosition(glm::vec3(0.0f));
}

engine::Ref<engine::Transform> QyrPayView::CopyItem(engine::Transform* parent, engine::Transform* item) {
  if (!parent || !item) return {};
  // Woken before it goes below the list, which is not active yet while the window enables.
  auto copy = engine::Object::Instantiate(engine::Ref<engine::GameObject>(&item->gameObject()));
  // The copy inherits the template's inactive state and has to be switched on explicitly.
  copy->SetActive(true);
  GlobalData::AddChild(parent, &copy->transform());
  return engine::Ref<engine::Transform>(&copy->transform());
}

void QyrPayView::FingerTweenFinish() {
  if (m_FingerTP) m_FingerTP->gameObject().SetActive(false);
}

void QyrPayView::Close() {
  PopupPanel::Close();
  if (auto registry = UINodeManager::Instance()) registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_PayView, 5.0f);
  // Only the diamonds are rewritten: the arrival notice belongs to a purchase that succeeded.
  RefreshDiamonds();
}

void QyrPayView::OnPaySuccess(const std::any&) {
  RefreshDiamonds();
  if (auto panel = ViewMessagePanel::Instance())
    panel->ShowMessage(LanguageString::GetLang("pay_exchange_005"));
}

void QyrPayView::RefreshDiamonds() {
  if (tilecell) tilecell->RefreshDimaond();
}

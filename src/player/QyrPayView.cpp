#include "player/QyrPayView.h"

#include "core/EventManager.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIGrid.h"
#include "player/PayExchangeCell.h"
#include "player/PayGoldCell.h"
#include "player/PayTitle.h"
#include "player/QyrPayCon.h"
#include "ui/TsTools.h"
#include "ui/ViewMessagePanel.h"

void QyrPayView::Awake() {
  m_title = TsTools::FindChildCom<PayTitle>(&transform(), "PayTitle");
  m_grid = transform().Find("Grid");
  m_goldCell = transform().Find("GoldCell");
  if (m_goldCell) m_goldCell->gameObject().SetActive(false);
}

void QyrPayView::OnEnable() {
  DestroyCells();
  for (const auto& pack : QyrPayCon::Player().m_ExchangeInforList) {
    if (pack.type() != 0) {
      auto cell = GlobalData::NewGameObject("Exchange1000");
      if (!cell) continue;
      GlobalData::AddChild(m_grid.Get(), &cell->transform());
      m_cells.emplace_back(&cell->transform());
      if (auto exchange = cell->GetComponent<PayExchangeCell>()) exchange->Init(&pack);
    } else if (m_goldCell) {
      // Woken before it goes below the grid, which is not active yet while this window enables.
      auto copy = engine::Object::Instantiate(engine::Ref<engine::GameObject>(&m_goldCell->gameObject()));
      copy->SetActive(true);
      GlobalData::AddChild(m_grid.Get(), &copy->transform());
      m_cells.emplace_back(&copy->transform());
      if (auto gold = copy->GetComponent<PayGoldCell>()) gold->Init(&pack);
    }
  }
  if (m_grid)
    if (auto layout = m_grid->gameObject().GetComponent<widgets::UIGrid>()) layout->repositionNow = true;
  if (auto bus = EventManager::instance())
    bus->Subscribe(EventManagerType::PaySuccess, this, &QyrPayView::OnPaySuccess);
}

void QyrPayView::OnDisable() {
  DestroyCells();
  if (auto bus = EventManager::instance();
      bus && bus->Check(EventManagerType::PaySuccess, this, &QyrPayView::OnPaySuccess))
    bus->Unsubscribe(EventManagerType::PaySuccess, this, &QyrPayView::OnPaySuccess);
}

void QyrPayView::OnPaySuccess(const std::any&) {
  if (m_title) m_title->RefreshDimaond();
  if (auto panel = ViewMessagePanel::Instance())
    panel->ShowMessage(LanguageString::GetLang("pay_exchange_005"));
}

void QyrPayView::DestroyCells() {
  GlobalData::DestroyItemList(m_cells);
}

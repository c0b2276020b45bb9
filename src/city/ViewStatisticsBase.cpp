/*
 * Fills a grid with copies of template rows while the window is enabled and destroys them when it
 * is disabled, so the InitData and RefreshUI of a derived class have to build the content anew on
 * every showing.
 */
#include "city/ViewStatisticsBase.h"

#include "core/GlobalData.h"
#include "ui/TsTools.h"

void ViewStatisticsBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_titleItem = transform().Find("ItemParent/TitelItem");
  m_contentItem = transform().Find("ItemParent/ContentItem");
  m_gridTr = transform().Find("MailScroll/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(&transform(), "MailScroll/Grid");
}

void ViewStatisticsBase::OnEnable() {
  InitData();
  RefreshUI();
}

void ViewStatisticsBase::OnDisable() {
  DestroyItem(itemTrList);
}

engine::Ref<engine::Transform> ViewStatisticsBase::CreateItem(const engine::Ref<engine::Transform>& item) {
  // A missing template or grid gives an empty reference and adds nothing to the list, so callers
  // must test the result.
  if (!item || !m_gridTr) return {};
  auto copy = engine::Object::Instantiate(engine::Ref<engine::GameObject>(&item->gameObject()));
  engine::Ref<engine::Transform> row(&copy->transform());
  GlobalData::AddChild(m_gridTr.Get(), row.Get());
  copy->SetActive(true);
  itemTrList.push_back(row);
  if (m_grid) m_grid->Reposition();
  return row;
}

void ViewStatisticsBase::DestroyItem(std::vector<engine::Ref<engine::Transform>>& items) {
  GlobalData::DestroyItemList(items);
}

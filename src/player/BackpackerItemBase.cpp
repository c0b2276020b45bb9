/*
 * Binds a list row to an item id and draws it. Awake finds the widgets, Init looks up the bag
 * entry and both table rows, and Refresh writes them into whatever widgets exist. Refresh reads
 * the count anew on each run but keeps the table rows Init fetched, so showing another item takes
 * Init first, then Refresh.
 */
#include "player/BackpackerItemBase.h"

#include "core/StringUtils.h"
#include "data/ItemClientDataExtent.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "player/CItemManage.h"
#include "player/ItemResGet.h"
#include "ui/TsTools.h"

void BackpackerItemBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  ItemResGet::FindItemWidgets(tr, m_BorderSprite, m_itemIcon, m_iconCountLabel, m_ownrCountLabel, m_nameLable,
                              m_descriptLabel);
  if (auto bg = transform().Find("IconBgSprite"))
    m_itemBg = bg->gameObject().GetComponent<widgets::UISprite>();
  m_useBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "UseBtn");
  // The click goes through the virtual UseItemOnClick, so a derived row's override answers it.
  if (m_useBtn) m_useBtn->onClick.Add([this] { UseItemOnClick(); }).Release();
  isSetInit = true;
}

void BackpackerItemBase::OnEnable() {
  // Bag changes made while the row was disabled did not reach it, so it catches up here.
  Refresh();
  CItemManage::ItemChangeCallBack().Add(this, &BackpackerItemBase::Refresh);
}

void BackpackerItemBase::OnDisable() {
  CItemManage::ItemChangeCallBack().Remove(this, &BackpackerItemBase::Refresh);
}

void BackpackerItemBase::Init(int itemId) {
  m_itemID = itemId;
  m_CitemCell = CItemManage::SearchItemCell(itemId);
  m_itemCount = m_CitemCell ? m_CitemCell->ItemCount() : 0;
  m_itemClientData = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, itemId);
  m_itemServerData = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, itemId);
}

void BackpackerItemBase::ReadCount() {
  // Searched anew, so an entry gained or lost since Init is noticed.
  m_CitemCell = CItemManage::SearchItemCell(m_itemID);
  m_itemCount = m_CitemCell ? m_CitemCell->ItemCount() : 0;
}

void BackpackerItemBase::ItemChange() {
  ReadCount();
  if (m_ownrCountLabel)
    m_ownrCountLabel->SetText(
        StringUtils::Format("{0}{1}", LanguageString::GetLang("BB_ui_000"), m_itemCount));
}

void BackpackerItemBase::Refresh() {
  if (!isSetInit) return;
  ReadCount();
  if (!m_itemClientData) return;
  const std::string quality = std::to_string(m_itemClientData->quality);
  // The quality number doubles as a sprite name: quality 3 gives the border "3" and the background
  // "3_bg".
  if (m_BorderSprite) m_BorderSprite->SetSpriteName(quality);
  if (m_itemIcon) m_itemIcon->SetSpriteName(m_itemClientData->icon);
  if (m_itemBg) m_itemBg->SetSpriteName(quality + "_bg");
  if (m_iconCountLabel) m_iconCountLabel->SetText(m_itemClientData->icon_num);
  if (m_nameLable) m_nameLable->SetText(ItemClientDataExtent::GetName(m_itemClientData.get()));
  ItemChange();
  if (m_descriptLabel)
    m_descriptLabel->SetText(StringUtils::Format(LanguageString::GetLang(m_itemClientData->description),
                                                 m_itemClientData->text_para1));
}

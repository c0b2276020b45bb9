/*
 * Opens the count window that fits the requested kind and does the work the kinds share. Init
 * stores the item, the range and the callbacks and calls the virtual RefreshUI, which starts the
 * picker; the picker reports each count to the virtual SelectChange, where a derived window works
 * out what it amounts to. The confirm button leads through the virtual SureOnClick to Confirm,
 * which passes the stored count to the caller and closes the window. RefreshUI has no effect until
 * Awake has found the widgets.
 */
#include "player/ViewMultipleSelectItemBase.h"

#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "player/CItemManage.h"
#include "player/EmBagItemType.h"
#include "player/ViewMultipleSelectItems.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

constexpr int kBagBoxTab = static_cast<int>(EmBagItemType::Bag_Box);  // boxes: no amount to show

template <class T>
engine::Ref<ViewMultipleSelectItemBase> Open(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  return registry->ShowUINodes<T>(id, ui ? ui->CenterAnchor() : nullptr, 5.0f);
}

}  // namespace

engine::Ref<ViewMultipleSelectItemBase> ViewMultipleSelectItemBase::ShowViewMultipleSelect(
    int p_itemID, int64_t p_minCount, int64_t p_maxCount, CancelAction p_cancelCallBack,
    SureAction p_useCallBack, MultipleSelectItemType p_type) {
  engine::Ref<ViewMultipleSelectItemBase> window;
  std::string sure;
  switch (p_type) {
    case MultipleSelectItemType::UpSpeedItem:
      window = Open<ViewMultipleSelectSpeedItem>(UIMANAGE_MUTEX::ViewMultipleSelectSpeedItem);
      sure = LanguageString::GetLang("BB_ui_002");
      break;
    case MultipleSelectItemType::UseItem:
      window = Open<ViewMultipleSelectUseItem>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectRes);
      sure = LanguageString::GetLang("BB_ui_002");
      break;
    // Both ways of buying share one window, which tells them apart by the type set below. None has
    // the same value as AllianceBuyItem and so lands here too.
    case MultipleSelectItemType::CrystalBuyItem:
    case MultipleSelectItemType::AllianceBuyItem:
      window = Open<ViewMultipleSelectBuyItem>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMultipleSelectCrystal);
      sure = LanguageString::GetLang("BB_ui_001");
      break;
    default: return {};
  }
  if (!window) return {};
  // The kind must be set before Init, since the refresh inside it already picks the currency icon
  // and the price by kind.
  window->SetType(p_type);
  window->Init(p_itemID, 1, p_minCount, p_maxCount, std::move(p_cancelCallBack), std::move(p_useCallBack),
               sure);
  return window;
}

void ViewMultipleSelectItemBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_itemIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "Item/IconSprite");
  m_iconBorder = TsTools::FindChildCom<widgets::UISprite>(tr, "Item/BorderSprite");
  m_iconNumberLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Item/IconCountLabel");
  m_itemNameLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Item/NameLabel");
  m_maxCountLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "MaxCountLabel");
  m_selectResultLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "ReslultLabel");
  m_resIcon = TsTools::FindChildCom<widgets::UISprite>(tr, "ResIcon");
  m_cancelBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Close");
  m_sureBtn = TsTools::FindChildCom<widgets::UIButton>(tr, "SureBtn");
  m_sureLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "SureBtn/Label");
  if (m_cancelBtn) m_cancelBtn->onClick.Add(this, &ViewMultipleSelectItemBase::CancelOnClick);
  if (m_sureBtn) m_sureBtn->onClick.Add(this, &ViewMultipleSelectItemBase::SureOnClick);
  m_MultipleSelectBase = TsTools::FindChildCom<MultipleSelectBase>(tr, "MultipleSelect");
  // Set last, as it opens the way for RefreshUI, which expects the lookups above to be done.
  isInit = true;
}

// Can be called again on an open window: it replaces the item, range, caption and callbacks
// together. Before Awake the values are only stored, because RefreshUI then returns at once.
void ViewMultipleSelectItemBase::Init(int p_itemID, int64_t p_defaultSelect, int64_t p_minCount,
                                      int64_t p_maxCount, CancelAction p_cancelCallBack,
                                      SureAction p_sureCallBack, std::string sure) {
  m_itemClientData = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, p_itemID);
  m_itemData = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, p_itemID);
  m_selectCount = p_defaultSelect;
  m_maxSelectCount = p_maxCount;
  m_minCount = p_minCount;
  // A negative maximum becomes 0 for the picker and the label, while m_maxSelectCount keeps the
  // number as given: -3 is stored there as -3 and here as 0.
  m_maxCount = p_maxCount < 0 ? 0 : p_maxCount;
  m_sure = std::move(sure);
  CancelCallBack = std::move(p_cancelCallBack);
  SureCallBack = std::move(p_sureCallBack);
  RefreshUI();
}

void ViewMultipleSelectItemBase::RefreshUI() {
  if (!isInit) return;
  // The client row supplies the icon and name, the server row the type and amounts. If one is
  // missing, the widgets and the picker keep their former state.
  if (!m_itemClientData || !m_itemData) {
    engine::Debug::LogError("count window: the item has no item_client or item row");
    return;
  }
  if (m_MultipleSelectBase) {
    // The picker keeps this callback, so the window reference is tested at each call. SelectChange
    // is virtual, which brings the count to the derived window.
    engine::Ref<ViewMultipleSelectItemBase> self(this);
    m_MultipleSelectBase->Init(m_selectCount, m_minCount, m_maxCount, [self](int64_t count) {
      if (self) self->SelectChange(count);
    });
  }
  if (m_sureLabel) m_sureLabel->SetText(m_sure.empty() ? LanguageString::GetLang("Button_000") : m_sure);
  if (m_itemIcon) m_itemIcon->SetSpriteName(m_itemClientData->icon);
  if (m_iconNumberLabel) m_iconNumberLabel->SetText(m_itemClientData->icon_num);
  if (m_itemNameLabel) m_itemNameLabel->SetText(ItemClientDataExtent::GetName(m_itemClientData.get()));
  if (m_maxCountLabel) m_maxCountLabel->SetText(std::to_string(m_maxCount));
}

// Overrides that do not call this one must store the count themselves, because Confirm reads it
// from m_selectCount.
void ViewMultipleSelectItemBase::SelectChange(int64_t p_selectCount) {
  m_selectCount = p_selectCount;
}

void ViewMultipleSelectItemBase::CancelOnClick() {
  // Called through a copy, since a callback that runs Init on this window would replace
  // CancelCallBack while it is being executed.
  const CancelAction cancel = CancelCallBack;
  if (cancel) cancel();
  Close();
}

// Kept apart from Confirm so that a derived window can ask a question first and confirm later.
void ViewMultipleSelectItemBase::SureOnClick() {
  Confirm();
}

void ViewMultipleSelectItemBase::Confirm() {
  const SureAction sure = SureCallBack;  // the callback may fill this window again
  const int64_t count = m_selectCount;
  if (sure) sure(count);
  Close();
}

// Multiplies the count by the item's para2: 3 items of 60 give 180, written as a time for a
// speed-up item and as a plain number otherwise. The label and icon are switched both ways, as the
// same window may show a box first and another item next.
void ViewMultipleSelectItemBase::ShowAmount(int64_t count, const std::string& separator) {
  if (!m_itemData) return;
  if (m_itemClientData && ItemClientDataExtent::IsType(*m_itemClientData, kBagBoxTab)) {
    if (m_resIcon) m_resIcon->gameObject().SetActive(false);
    if (m_selectResultLabel) m_selectResultLabel->gameObject().SetActive(false);
    return;
  }
  // The result line and the icon show again for an item that is no box.
  if (m_resIcon) m_resIcon->gameObject().SetActive(true);
  if (!m_selectResultLabel) return;
  m_selectResultLabel->gameObject().SetActive(true);
  const float amount = static_cast<float>(count) * m_itemData->para2;
  if (m_itemData->type == static_cast<int>(ItemType::TimeUpSpeed)) {
    m_selectResultLabel->SetText(StringUtils::Format(LanguageString::GetLang("queue_speed_002"),
                                                     TimeTransition::GetTime(static_cast<int64_t>(amount))));
    return;
  }
  // The separator becomes part of the format string, so it must not contain braces.
  m_selectResultLabel->SetText(
      StringUtils::Format("{0}" + separator + "{1}", LanguageString::GetLang("TS_tip_008"), amount));
}

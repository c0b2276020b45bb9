/*
 * Fills several small item displays from the item tables, with owned counts from the bag. The
 * floating tip is opened by a static call, which leaves item, target and offset in shared state
 * before loading the panel; the panel reads the item id from there when it is enabled. The cell
 * and detail displays get their item row through Init instead. Widgets are looked up by child name
 * in Awake, and each is tested before use, so a layout may lack some of them.
 */
#include "player/ItemTips.h"

#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "data/ItemClientDataExtent.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "player/CItemManage.h"
#include "player/ItemResGet.h"
#include "ui/Layers.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewShowHeroModel.h"

namespace {

// Carries the item id from SetItemID to the panel's OnEnable, since the caller has no panel object
// to hand it to.
struct ItemTipsState {
  int itemId = 0;
};

}  // namespace

// ---- the award icon --------------------------------------------------------------------------

void ItemOnClick::Awake() {
  m_button = GetComponent<widgets::UIButton>();
  if (m_button) m_button->onClick.Add(this, &ItemOnClick::OnTap);
}

void ItemOnClick::OnTap() {
  ViewItemTips::SetItemID(m_itemID, &transform(), 200, 150, 0);
}

// ---- the floating tip ------------------------------------------------------------------------

int& ViewItemTips::m_itemID() {
  return ClientState<ItemTipsState>().itemId;
}

void ViewItemTips::SetItemID(int itemID, engine::Transform* targetTr, float offset_x, float offset_y,
                             float offset_z) {
  // All three values go in before LoadPanel, because the panel may be enabled at once and read
  // them. A second call overwrites the first, so only the latest request is kept.
  m_itemID() = itemID;
  m_targetTr() = engine::Ref<engine::Transform>(targetTr);
  m_offset() = glm::vec3(offset_x, offset_y, offset_z);
  LoadPanel<ViewItemTips>();
}

void ViewItemTips::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  ItemResGet::FindItemWidgets(tr, m_BorderSprite, m_itemIcon, m_iconCountLabel, m_ownrCountLabel, m_nameLable,
                              m_descriptLabel);
}

void ViewItemTips::OnEnable() {
  // The size is set before the base OnEnable so that the base already finds this tip's size when
  // it runs.
  panelWidth = 550;
  panelHeitht = 260;
  ViewTipsBase::OnEnable();
  // Read at each enable, as the shared id may name another item by then. An unknown id leaves the
  // widgets as they were.
  m_itemClientData = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, m_itemID());
  if (!m_itemClientData) return;
  if (m_itemIcon) m_itemIcon->SetSpriteName(m_itemClientData->icon);
  if (m_iconCountLabel) m_iconCountLabel->SetText(m_itemClientData->icon_num);
  if (m_ownrCountLabel)
    m_ownrCountLabel->SetText(StringUtils::Format("{0}{1}", LanguageString::GetLang("BB_ui_000"),
                                                  CItemManage::GetItemCount(m_itemID())));
  if (m_nameLable) m_nameLable->SetText(ItemClientDataExtent::GetName(m_itemClientData.get()));
  if (m_descriptLabel)
    m_descriptLabel->SetText(StringUtils::Format(LanguageString::GetLang(m_itemClientData->description),
                                                 m_itemClientData->text_para1));
}

// ---- the hero item tip -----------------------------------------------------------------------

void UIManager::OpenGoodTips(ViewRpgGood& item) {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto tip = registry->ShowUINodes<ViewGoodTips>(UIMANAGE_MUTEX::GoodTips, item.TsTipPos().Get(), 5.0f);
  if (!tip) return;
  // The tip becomes a sibling of the cell, so it belongs to the cell's container rather than to
  // the cell itself.
  tip->transform().SetParent(item.transform().parent(), true);
  // Over the 3D model view the tip is drawn by that view's 2D camera.
  if (ViewShowHeroModel::Instance()) layers::SetTree(tip->transform(), layers::UI3D);
  // The count is read once, at opening; a cell without an item passes 0.
  tip->Init(item.GoodData, item.GoodData ? CItemManage::GetItemCount(item.GoodData->id) : 0);
}

void ViewGoodTips::Awake() {
  _voGood = TsTools::FindChildCom<ViewRpgGood>(&transform(), "ViewRpgGood");
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _labOwnNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_OwnNum");
  _labDesc = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Desc");
}

// The cell is handed even a null item, while the labels then keep their text.
void ViewGoodTips::Init(const std::shared_ptr<ItemClientData>& itemData, int ownNum) {
  if (_voGood) _voGood->Init(itemData);
  if (!itemData) return;
  if (_labOwnNum) _labOwnNum->SetText(LanguageString::GetLang("BB_ui_000") + std::to_string(ownNum));
  if (_labName) _labName->SetText(ItemClientDataExtent::GetName(itemData.get()));
  if (_labDesc) _labDesc->SetText(LanguageString::GetLang(itemData->description));
}

// ---- the detail block ------------------------------------------------------------------------

void ViewRpgItemDetailTip::Awake() {
  _sprHead = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Head");
  _sprQuality = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Quality");
  _labDesc = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Desc");
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _labOwn = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Own");
  _labPrice = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Price");
  _labType = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Type");
}

void ViewRpgItemDetailTip::Init(const std::shared_ptr<ItemClientData>& data) {
  ClientData = data;
  Refresh();
}

void ViewRpgItemDetailTip::Refresh() {
  if (!ClientData) return;
  // Display data and rules are in separate tables; without a rules row the price shows as 0 and
  // the quality and type helpers are passed null.
  const auto rule = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, ClientData->id);
  if (_sprHead) _sprHead->SetSpriteName(ClientData->icon);
  if (_sprQuality) _sprQuality->SetSpriteName(ItemClientDataExtent::GetQualityName(*ClientData, rule.get()));
  if (_labPrice)
    _labPrice->SetText(StringUtils::FormatNum(static_cast<int64_t>(rule ? rule->price_sell : 0)));
  if (_labOwn)
    _labOwn->SetText(StringUtils::Format("(" + LanguageString::GetLang("BB_ui_000") + "{0})",
                                         CItemManage::GetItemCount(ClientData->id)));
  if (_labDesc) _labDesc->SetText(_desc);
  if (_labName) _labName->SetText(LanguageString::GetLang(ClientData->name));
  if (_labType) _labType->SetText(ItemClientDataExtent::GetTypeName(*ClientData, rule.get()));
  _desc = ClientData->description;
}

void ViewRpgItemDetailTip::AppendDesc(const std::string& line) {
  // Lines gather in _desc behind a newline each. Append after Init, whose Refresh puts the row's
  // own description back into _desc.
  _desc += "\n" + line;
  if (_labDesc) _labDesc->SetText(_desc);
}

// ---- the speed-up row's icon -----------------------------------------------------------------

void ViewPropItem::Awake() {
  _sprBg = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Bg");
  _sprIcon = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Icon");
  _labNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Num");
}

// Spreads all items over five icons, 0001 to 0005: id 1007 gives 1007 % 5 + 1 = 3, so 0003. Ids
// are expected to be non-negative, as % keeps the sign.
std::string ViewPropItem::IconName(int itemId) {
  return StringUtils::Format("{0:0000}", itemId % 5 + 1);
}

void ViewPropItem::Init(const std::shared_ptr<ItemClientData>& data) {
  GoodData = data;
  if (!data) return;
  // The background sprite is named by the quality number alone, and the icon comes from the id,
  // not from the row's icon field.
  if (_sprBg) _sprBg->SetSpriteName(std::to_string(data->quality));
  if (_sprIcon) _sprIcon->SetSpriteName(IconName(data->id));
  if (_labNum) _labNum->SetText(data->icon_num);
}

// Looked up on first use and kept; while the child isn't found, every call searches again.
engine::Ref<engine::Transform> ViewPropItem::TsTipPos() {
  if (!_tsTipPos) _tsTipPos = transform().Find("TipPos");
  return _tsTipPos;
}

// ---- the hero item tip with buttons ----------------------------------------------------------

void ViewRpgItemTips::Awake() {
  _voGood = TsTools::FindChildCom<ViewRpgGood>(&transform(), "ViewRpgGood");
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _labOwnNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_OwnNum");
  _labDesc = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Desc");
  _labDesc2 = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Desc2");
  _btnSell = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Sell");
  _btnUse = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Use");
}

void ViewRpgItemTips::Init(const std::shared_ptr<ItemClientData>& itemData, int ownNum) {
  _clientData = itemData;
  if (_voGood) _voGood->Init(itemData);
  if (!itemData) return;
  if (_labOwnNum) _labOwnNum->SetText(std::to_string(ownNum));
  if (_labName) _labName->SetText(itemData->name);
  if (_labDesc) _labDesc->SetText(itemData->description);
  if (_labDesc2) _labDesc2->SetText(itemData->description);
}

// Init must come first: without a row at this point the use button is hidden and the id is 0, and
// a later Init doesn't change either.
void ViewRpgItemTips::Start() {
  if (_btnUse) _btnUse->gameObject().SetActive(_clientData && _clientData->use == 1);
  const int id = _clientData ? _clientData->id : 0;
  // Captures the id by value rather than this, so the handlers don't depend on the component being
  // alive.
  auto note = [id] { engine::Debug::Log("hero item tip: item " + std::to_string(id)); };
  if (_btnSell) _btnSell->onClick.Add(note).Release();
  if (_btnUse) _btnUse->onClick.Add(note).Release();
}

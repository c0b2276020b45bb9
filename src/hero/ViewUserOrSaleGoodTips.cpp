/*
 * Fills one item window from a client item record and the matching server table row, and acts on
 * its buttons. ShowUseOrSaleTips opens the window and hands the item to Init, which writes into
 * the widgets that Awake looked up by child name, so Awake has to run before Init for anything to
 * show. Init also keeps the item id and kind, which OnClickUse reads later to decide where the use
 * button leads. Widget pointers are tested before use, so a layout lacking one of these children
 * just leaves that part out.
 */
#include "hero/ViewUserOrSaleGoodTips.h"

#include "data/CharacterTables.h"
#include "data/ItemClientDataExtent.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "hero/HeroWindowOpen.h"
#include "hero/ViewHeroExpBag.h"
#include "hero/ViewRpgHero.h"
#include "ui/TsTools.h"

engine::Ref<ViewUserOrSaleGoodTips> ViewUserOrSaleGoodTips::ShowUseOrSaleTips(
    const std::shared_ptr<ItemClientData>& data, int ownNum, EmRpgGood goodType) {
  auto window = OpenCentred<ViewUserOrSaleGoodTips>(UIMANAGE_MUTEX::ViewUserOrSaleGoodTips);
  if (window) window->Init(data, ownNum, goodType);
  return window;
}

// None and a value outside the enumeration both end at the last return and read "None".
std::string ViewUserOrSaleGoodTips::GoodTypeName(EmRpgGood type) {
  switch (type) {
    case EmRpgGood::Consume: return "Consume";
    case EmRpgGood::Frag: return "Frag";
    case EmRpgGood::ComposeBook: return "ComposeBook";
    case EmRpgGood::Medal: return "Medal";
    case EmRpgGood::Trophie: return "Trophie";
    case EmRpgGood::None: break;
  }
  return "None";
}

void ViewUserOrSaleGoodTips::Awake() {
  _labName = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Name");
  _labOwnNum = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_OwnNum");
  _labDesc = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Desc");
  _labDesc2 = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Desc2");
  _labType = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Type");
  _btnSale = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Sale");
  // The price label is a child of the sale button, so it disappears with the button when Init
  // hides that.
  _labPrice = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Btn_Sale/Lab_Price");
  _btnUse = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_Use");
  _sprItem = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Item");
  _sprItemQuality = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Item_Quality");
  _sprMedal = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Medal");
}

void ViewUserOrSaleGoodTips::Start() {
  PopupPanel::Start();
  if (_btnSale) _btnSale->onClick.Add([this] { Close(); }).Release();
  if (_btnUse) _btnUse->onClick.Add([this] { OnClickUse(); }).Release();
}

void ViewUserOrSaleGoodTips::Init(const std::shared_ptr<ItemClientData>& data, int ownNum,
                                  EmRpgGood goodType) {
  // Without a record nothing is touched: the labels, _itemId and GoodType keep what they held.
  if (!data) return;
  _itemId = data->id;
  _ownCount = ownNum;
  GoodType = goodType;
  if (_labOwnNum) _labOwnNum->SetText(std::to_string(ownNum));
  if (_labName) _labName->SetText(ItemClientDataExtent::GetName(data.get()));
  const std::string desc = LanguageString::GetLang(data->description);
  if (_labDesc) _labDesc->SetText(desc);
  if (_labDesc2) _labDesc2->SetText(desc);
  if (_labType) _labType->SetText(GoodTypeName(goodType));
  // Only use values 1 and 2 get a use button.
  const bool usable = data->use == 1 || data->use == 2;
  if (_btnUse) _btnUse->gameObject().SetActive(usable);
  // With the use button hidden, the sale button takes its position.
  if (!usable && _btnUse && _btnSale)
    _btnSale->transform().SetLocalPosition(_btnUse->transform().localPosition());
  const auto rule = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, data->id);
  // An item without a server row counts as price 0, which hides the sale button just as a
  // price_sell of 0 does; a price of 1 is the lowest that shows it.
  const int price = rule ? rule->price_sell : 0;
  if (_btnSale) _btnSale->gameObject().SetActive(price >= 1);
  if (price >= 1 && _labPrice) _labPrice->SetText(std::to_string(price));
  if (goodType == EmRpgGood::Medal) {
    if (_sprItem) _sprItem->gameObject().SetActive(false);
    if (_sprMedal) _sprMedal->gameObject().SetActive(true);
    if (_sprItemQuality)
      _sprItemQuality->SetSpriteName(ItemClientDataExtent::GetQualityName(*data, rule.get()));
    // For a medal, para1 of the server row is the key of the hero row whose icon is drawn; without
    // either row the medal sprite keeps its present picture.
    const auto hero =
        rule ? TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, rule->para1)
             : nullptr;
    if (hero && _sprMedal) _sprMedal->SetSpriteName(hero->icon);
    // Leaving here matters: the code below would show the item sprite again and hide the medal.
    return;
  }
  if (_sprItem) {
    // Switched on explicitly because an earlier Init for a medal may have hidden it.
    _sprItem->gameObject().SetActive(true);
    _sprItem->SetSpriteName(data->icon);
  }
  if (_sprMedal) _sprMedal->gameObject().SetActive(false);
  if (_sprItemQuality) _sprItemQuality->SetSpriteName(std::to_string(data->quality));
}

void ViewUserOrSaleGoodTips::OnClickUse() {
  // Only a Consume good leads on to the experience bag, with the hero bag closed first; for the
  // other kinds the button just closes this window.
  if (GoodType == EmRpgGood::Consume) {
    ViewRpgHero::CloseRpgHeroBag();
    ViewHeroExpBag::ShowHeroExpBag(_itemId);
  }
  Close();
}

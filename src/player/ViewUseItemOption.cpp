/*
 * Shows one item with a button to use it or a button to buy and use it, and runs the matching
 * caller's action. ShowSureOption opens the window and hands everything to Init, which picks the
 * button by the owned count. Using runs at once, while buying first goes through UseDiamondOption
 * and waits for its answer. The paths that end a choice also close the window.
 */
#include "player/ViewUseItemOption.h"

#include "data/LanguageString.h"
#include "player/UseDiamondOption.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

engine::Ref<ViewUseItemOption> ViewUseItemOption::ShowSureOption(const std::shared_ptr<ItemClientData>& item,
                                                                 int ownNum, int price, Action onUse,
                                                                 Action onBuyUse, const std::string& content,
                                                                 const std::string& tilttle) {
  auto registry = UINodeManager::Instance();
  // Without the node registry no window opens, and neither action is ever run.
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewUseItemOption>(UIMANAGE_MUTEX::ViewUseItemOption,
                                                         ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (window) window->Init(item, ownNum, price, std::move(onUse), std::move(onBuyUse), content, tilttle);
  return window;
}

void ViewUseItemOption::Awake() {
  _labContent = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Content");
  _labTittle = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Tittle");
  // These paths are members that the copy constructor carries over, so a window copied from a
  // template searches by the template's paths.
  _viewItem = TsTools::FindChildCom<ViewOwnItem>(&transform(), viewItemPath);
  Btn_Use = TsTools::FindChildCom<widgets::UIButton>(&transform(), btnUsePath);
  Btn_BuyUse = TsTools::FindChildCom<widgets::UIButton>(&transform(), btnBuyUsePath);
  LabShopPrice = TsTools::FindChildCom<widgets::UILabel>(&transform(), labShopPricePath);
  if (Btn_Use) Btn_Use->onClick.Add(this, &ViewUseItemOption::UseOnClick);
  if (Btn_BuyUse) Btn_BuyUse->onClick.Add(this, &ViewUseItemOption::BuyUseOnClick);
}

void ViewUseItemOption::Init(const std::shared_ptr<ItemClientData>& item, int ownNum, int price, Action onUse,
                             Action onBuyUse, const std::string& content, const std::string& tilttle) {
  _itemData = item;
  m_price = price;
  _ownNum = ownNum;
  UseCallBack = std::move(onUse);
  BuyUseCallBack = std::move(onBuyUse);
  if (_labContent) _labContent->SetText(content);
  if (_labTittle) _labTittle->SetText(tilttle);
  if (LabShopPrice) LabShopPrice->SetText(std::to_string(price));
  if (_viewItem) _viewItem->Init(item, ownNum);
  // Exactly one of the two buttons is shown: an owned count of 0 offers buying, 1 or more offers
  // using.
  if (Btn_Use) Btn_Use->gameObject().SetActive(ownNum > 0);
  if (Btn_BuyUse) Btn_BuyUse->gameObject().SetActive(ownNum < 1);
}

void ViewUseItemOption::UseOnClick() {
  // Called through a copy, so the running function stays whole even if the action assigns
  // UseCallBack anew.
  const Action use = UseCallBack;
  if (use) use();
  Close();
}

void ViewUseItemOption::BuyUseOnClick() {
  engine::Ref<ViewUseItemOption> self(this);
  auto close = [self] {
    if (self) self->Close();
  };
  UseDiamondOption().UseDiamond(
      m_price,
      [self] {
        // The answer may come after the window has gone; the purchase action is then not run.
        if (!self) return;
        const Action buyUse = self->BuyUseCallBack;
        if (buyUse) buyUse();
        self->Close();
      },
      close, close);
}

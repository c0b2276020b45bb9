#include "player/ViewUseItemOption.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/proto/common.pb.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

engine::Ref<ViewUseItemOption> ViewUseItemOption::ShowSureOption(const std::shared_ptr<ItemClientData>& item,
                                                                 int ownNum, int price, Action onUse,
                                                                 Action onBuyUse, const std::string& content,
                                                                 const std::string& tilttle) {
  auto registry = UINodeManager::Instance();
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
  if (Btn_Use) Btn_Use->gameObject().SetActive(ownNum > 0);
  if (Btn_BuyUse) Btn_BuyUse->gameObject().SetActive(ownNum < 1);
}

void ViewUseItemOption::UseOnClick() {
  const Action use = UseCallBack;
  if (use) use();
  Close();
}

void ViewUseItemOption::BuyUseOnClick() {
  engine::Ref<ViewUseItemOption> self(this);
  ViewSureOption::ShowSureOption(
      [self] {
        if (self) self->Confirmed();
      },
      [self] {
        if (self) self->Close();
      },
      StringUtils::Format(LanguageString::GetLang("TS_tip_001"), m_price),
      LanguageString::GetLang("TS_tip_003"), LanguageString::GetLang("Button_000"),
      LanguageString::GetLang("JZui_006"));
}

void ViewUseItemOption::Confirmed() {
  const auto& resource = GlobalData::Resource();
  const int64_t diamonds = resource ? resource->gold() : 0;
  if (diamonds < m_price) {
    engine::Ref<ViewUseItemOption> self(this);
    ViewSureOption::ShowSureOption(
        [self] {
          if (self) self->Close();
        },
        LanguageString::GetLang("button_desc_001"), LanguageString::GetLang("button_need_money"),
        LanguageString::GetLang("button_go"));
    return;
  }
  const Action buyUse = BuyUseCallBack;
  if (buyUse) buyUse();
  Close();
}

#include "player/QyrPayMoreView.h"

#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/QyrPayCon.h"
#include "social/QyrChatController.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

engine::Ref<QyrPayMoreView> QyrPayMoreView::ShowPayMoreView(const response::ExchangeInfo& pack) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto view = registry->ShowUINodes<QyrPayMoreView>(UIMANAGE_MUTEX::UIMANAGE_PayMoreView,
                                                    ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (view) view->Init(pack);
  return view;
}

void QyrPayMoreView::Awake() {
  labTitale = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Titale");
  labMoney = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Money");
  btnBuy = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Btn_ByBtn");
  if (btnBuy) btnBuy->onClick.Add(this, &QyrPayMoreView::OnBuy);
}

void QyrPayMoreView::Init(const response::ExchangeInfo& pack) {
  m_pack = pack;
  if (labTitale) labTitale->SetText(LanguageString::GetServerLang(pack.name()));
  if (auto chat = QyrChatController::Instance(); chat && labMoney)
    labMoney->SetText(chat->GetPriceById(pack.productid()));
}

void QyrPayMoreView::OnBuy() {
  if (m_pack) QyrPayCon::Player().Pay(m_pack->productid(), std::to_string(m_pack->id()));
}

/*
 * Shows one shop pack in its own window, with price, purchase limit, countdown and a list of
 * reward cells cloned from a template. ShowPayMoreView opens the window and calls Init, which
 * relies on the widgets Awake looked up and copies the pack into Cell_Data, where OnBuy later
 * finds it. NewCell records its clones in m_contentCells so that the next Init can remove them
 * through ClearCells. Init also sets hasCountDownTime, which decides whether Update rewrites the
 * time text each frame.
 */
#include "player/QyrPayMoreView.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "player/PayCellParts.h"
#include "player/PayExchangeCell.h"
#include "player/QyrPayCon.h"
#include "social/QyrChatController.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {

// Switches the parent node rather than the label itself: for "Limit/Lab_Limit" the whole "Limit"
// node appears or disappears.
template <class W>
void ShowParent(const engine::Ref<W>& widget, bool on) {
  if (widget && widget->transform().parent()) widget->transform().parent()->gameObject().SetActive(on);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

// The result is empty when there is no registry or no view. Init copies the pack, so the caller's
// object need not outlive the call.
engine::Ref<QyrPayMoreView> QyrPayMoreView::ShowPayMoreView(const response::ExchangeInfo& pack) {
  auto registry = UINodeManager::Instance();
  if (!registry) return {};
  auto ui = UIManager::Instance();
  auto view = registry->ShowUINodes<QyrPayMoreView>(UIMANAGE_MUTEX::UIMANAGE_PayMoreView,
                                                    ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (view) view->Init(&pack);
  return view;
}

void QyrPayMoreView::Awake() {
  const engine::Transform* self = &transform();
  SprBoxSprite = TsTools::FindChildCom<widgets::UISprite>(self, "Spr_Box");
  Lab_Titale = TsTools::FindChildCom<widgets::UILabel>(self, "Lab_Titale");
  Lab_TTLE = TsTools::FindChildCom<widgets::UILabel>(self, "Lab_TTLE");
  Lab_BoxNumber = TsTools::FindChildCom<widgets::UILabel>(self, "Lab_BoxNumber");
  limitBuyTimesLable = TsTools::FindChildCom<widgets::UILabel>(self, "Limit/Lab_Limit");
  timeLable = TsTools::FindChildCom<widgets::UILabel>(self, "Time/Lab_Time");
  costDiamondLabel = TsTools::FindChildCom<widgets::UILabel>(self, "Lab_Money");
  buyBtnLabel = TsTools::FindChildCom<widgets::UILabel>(self, "Btn_ByBtn/Label");
  buyBtn = TsTools::FindChildCom<widgets::UIButton>(self, "Btn_ByBtn");
  rewardScrollView = TsTools::FindChildCom<widgets::UIScrollView>(self, "ScrollView");
  rewardGrid = TsTools::FindChildCom<widgets::UIGrid>(self, "ScrollView/Grid");
  cellTemplate = transform().Find("ScrollView/Grid/Cell");
  // The template stays hidden and serves only as the source of the clones, which NewCell switches
  // on one by one.
  if (cellTemplate) cellTemplate->gameObject().SetActive(false);
  if (buyBtn) buyBtn->onClick.Add(this, &QyrPayMoreView::OnBuy);
}

// A null pack only clears Cell_Data, after which OnBuy does nothing; the texts and cells stay as
// they were.
void QyrPayMoreView::Init(const response::ExchangeInfo* pack) {
  if (pack)
    Cell_Data = *pack;
  else
    Cell_Data.reset();
  if (!pack) return;
  ClearCells();
  rewardItemList.clear();

  SetText(Lab_Titale, LanguageString::GetServerLang(pack->name()));
  if (auto chat = QyrChatController::Instance())
    SetText(costDiamondLabel, chat->GetPriceById(pack->productid()));
  else
    SetText(costDiamondLabel, "");
  SetText(Lab_TTLE, LanguageString::GetServerLang(pack->briefdesc()));
  ShowParent(limitBuyTimesLable, pack->buytimes() != 0);
  if (pack->buytimes() != 0)
    SetText(limitBuyTimesLable,
            StringUtils::Format(LanguageString::GetLang("pay_exchange_003"), pack->buytimes()));
  hasCountDownTime = pack->countdowntime() != 0;
  ShowParent(timeLable, hasCountDownTime);
  SetText(Lab_BoxNumber, LanguageString::GetLang(std::to_string(pack->defaultgold())));

  const auto reward =
      TableTool<RewardClientData>::GetTableDataRow(TableType::RewardClientData, pack->reward());
  // Without a reward row the window keeps its texts but has no cells, as the old ones are already
  // cleared.
  if (!reward) return;
  rewardItemList = RewardItems(*reward);

  // Gold beyond the default amount gets a cell of its own ahead of the rewards: gold 1200 with
  // defaultgold 1000 shows "200" in the name label, with the green text below it in the number
  // label.
  if (pack->gold() != pack->defaultgold()) {
    if (auto cell = NewCell()) {
      if (cell->box && SprBoxSprite) cell->box->SetAtlas(SprBoxSprite->atlas());
      SetText(cell->name, std::to_string(pack->gold() - pack->defaultgold()));
      SetText(cell->number, "[00ff00]" + LanguageString::GetLang("pay_exchange_011") + "[-]");
    }
  }
  for (const auto& entry : rewardItemList) {
    // An entry without item data is skipped, whereas a cell that cannot be made ends the loop.
    if (!entry.itemdata) continue;
    auto cell = NewCell();
    if (!cell) break;
    if (cell->box) cell->box->SetSpriteName(entry.itemdata->icon);
    SetText(cell->name, ItemClientDataExtent::GetName(entry.itemdata.get()));
    SetText(cell->number, "[FFFFFFFF]" + std::to_string(entry.number) + "[-]");
  }
  // The grid is laid out once all cells exist, and the scroll position is reset after that,
  // against the finished layout.
  if (rewardGrid) rewardGrid->Reposition();
  if (rewardScrollView) rewardScrollView->ResetPosition();
}

// Clones the template beside itself under the grid. The copy is recorded before it is returned, so
// ClearCells can find it; the child lookups start at the copy and thus reach its own widgets, not
// the template's.
std::optional<QyrPayMoreView::ContentCell> QyrPayMoreView::NewCell() {
  if (!cellTemplate || !cellTemplate->parent()) return std::nullopt;
  auto copy = GlobalData::CloneItem(cellTemplate->parent(), cellTemplate.Get());
  if (!copy) return std::nullopt;
  copy->SetLocalScale(glm::vec3(1.0f));
  copy->gameObject().SetActive(true);
  m_contentCells.push_back(copy);
  return ContentCell{TsTools::FindChildCom<widgets::UISprite>(copy, "ItemFrame/Spr_Box"),
                     TsTools::FindChildCom<widgets::UILabel>(copy, "Lab_BoxName"),
                     TsTools::FindChildCom<widgets::UILabel>(copy, "Lab_BoxNumber")};
}

// Init fills and lays out the grid in the same call, so old cells must leave it at once instead of
// waiting for their destruction. The template is not in m_contentCells and survives.
void QyrPayMoreView::ClearCells() {
  for (auto& cell : m_contentCells) {
    if (!cell) continue;
    cell->gameObject().SetActive(false);
    cell->SetParent(nullptr, false);  // out of the grid now; destroyed at the end of the frame
    engine::Object::Destroy(engine::Ref<engine::Object>(&cell->gameObject()));
  }
  m_contentCells.clear();
}

void QyrPayMoreView::Update() {
  if (!hasCountDownTime) return;
  Time = GlobalData::GetServerDateTime();
  SetText(timeLable, PayExchangeCell::CountDownText(Time.Minute(), Time.Second()));
}

void QyrPayMoreView::OnBuy() {
  // The pack id is passed as decimal text, the same form OnReceivePayReply builds from a reply's
  // exchange id.
  if (Cell_Data) QyrPayCon::Player().Pay(Cell_Data->productid(), std::to_string(Cell_Data->id()));
}

/*
 * Offers a hero's next rank or quality either at once for diamonds or free with a waiting time,
 * and previews the next rank. ShowChoice opens the window, stores the hero and the callbacks and
 * lays it over the hero model; Start draws the price and the time. A click runs through Choose,
 * which asks the variant's RiseSeconds whether a next step exists, sends through its SendRise,
 * calls the opener's callback and closes. The variants supply the table row to read and the
 * request to send.
 */
#include "hero/ViewSelectDiamonOrFree.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/HeroTables.h"
#include "data/LanguageString.h"
#include "hero/HeroWindowOpen.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroEquips.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/MoneyCalculate.h"
#include "player/RoleInfo.h"
#include "ui/Layers.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewShowHeroModel.h"

namespace {

void HudText(const std::string& text) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(text);
}

// The rise request: the hero, and for the diamond way the price as the diamonds it costs.
request::HeroReq RiseRequest(const common::UserHero& hero, bool immediately, int64_t price) {
  request::HeroReq req;
  req.set_heroid(hero.heroid());
  req.set_isimmediately(immediately);
  // The free way leaves costres unset, so the price that Choose passes along is dropped there.
  if (immediately) req.mutable_costres()->set_gold(price);
  return req;
}

}  // namespace

// Without a hero model the window keeps its place and goes on the plain UI layer. With one it is
// handed to the model's 3D UI, and its local position is zeroed only after that move. With
// setLayers false the layers are left as they are.
void PlaceOverHeroModel(engine::Transform& window, bool setLayers) {
  auto& model = ViewShowHeroModel::Instance();
  if (!model) {
    if (setLayers) layers::SetTree(window, layers::UI);
    return;
  }
  model->AddUITo3DUI(window);
  if (setLayers) layers::SetTree(window, layers::UI3D);
  window.SetLocalPosition(glm::vec3(0.0f));
}

// ---- [SECTION] The choice ---------------------------------------------------------------------

void ViewSelectDiamonOrFree::Awake() {
  _labTittle = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Label");
  _tsDiamon = transform().Find("Diamon");
  _tsFree = transform().Find("Free");
  // The parts of a missing group stay empty, which is why later uses test them first.
  if (_tsDiamon) {
    _sprDoDiamon = TsTools::FindChildCom<widgets::UISprite>(_tsDiamon, "Icon");
    _labDoDiamon = TsTools::FindChildCom<widgets::UILabel>(_tsDiamon, "Lab_Desc");
    _labDoDiamonDesc = TsTools::FindChildCom<widgets::UILabel>(_tsDiamon, "Lab_FuncDesc");
    _btnDoDiamon = TsTools::FindChildCom<widgets::UIButton>(_tsDiamon, "BtnDoDiamon");
    _labDiamonNum = TsTools::FindChildCom<widgets::UILabel>(_tsDiamon, "BtnDoDiamon/Lab_Num");
  }
  if (_tsFree) {
    _sprDoFree = TsTools::FindChildCom<widgets::UISprite>(_tsFree, "Icon");
    _labDoFree = TsTools::FindChildCom<widgets::UILabel>(_tsFree, "Lab_Desc");
    _labDoFreeDesc = TsTools::FindChildCom<widgets::UILabel>(_tsFree, "Lab_FuncDesc");
    _btnDoFree = TsTools::FindChildCom<widgets::UIButton>(_tsFree, "BtnDoFree");
    _labFreeNum = TsTools::FindChildCom<widgets::UILabel>(_tsFree, "BtnDoFree/Lab_Num");
  }
}

void ViewSelectDiamonOrFree::Start() {
  PopupPanel::Start();
  if (_btnDoDiamon) _btnDoDiamon->onClick.Add(this, &ViewSelectDiamonOrFree::OnDoDiamon);
  if (_btnDoFree) _btnDoFree->onClick.Add(this, &ViewSelectDiamonOrFree::OnDoFree);
  // ShowChoice stores the hero but draws nothing, so the price and the time first appear here.
  RefreshUI();
}

void ViewSelectDiamonOrFree::RefreshUI() {
  if (!UserHeroData) return;
  // An empty result means there is no next step, while 0 seconds is a real step and still gets a
  // price.
  const std::optional<int> seconds = RiseSeconds();
  if (!seconds) return;  // the last step: no time and no price
  // Kept in _diamon because OnDoDiamon compares it with the balance and Choose sends it, so the
  // number shown is also the number asked for.
  _diamon = MoneyCalculate::Instance().Calculate(ItemSpeedType::Time, static_cast<float>(*seconds));
  if (_labDiamonNum) _labDiamonNum->SetText(std::to_string(_diamon));
  if (_labFreeNum) _labFreeNum->SetText(TimeTransition::GetTime(static_cast<int64_t>(*seconds)));
}

void ViewSelectDiamonOrFree::OnDoDiamon() {
  // Owning exactly the price is enough: at a price of 120, a balance of 119 is refused and 120
  // goes on.
  if (GlobalData::RoleData()->Diamond < _diamon) {
    HudText("钻石不足");
    return;
  }
  Choose(true);
}

void ViewSelectDiamonOrFree::OnDoFree() {
  Choose(false);
}

void ViewSelectDiamonOrFree::Choose(bool immediately) {
  // SendRise dereferences the hero without a test, so a missing one has to stop here.
  if (!UserHeroData) return;
  if (!RiseSeconds()) {
    // A hero at its last rank or quality has no next step to rise to.
    HudText("已达极限！");
    return;
  }
  SendRise(immediately, _diamon);
  // The callback runs once the send call has returned and before the window closes; an opener that
  // set none is skipped.
  const Callback& done = immediately ? onDoDiamon : onDoFree;
  if (done) done();
  Close();
}

// ---- [SECTION] The two variants ---------------------------------------------------------------

// Opens the choice of that id for the hero with the opener's callbacks, over the hero model.
template <class T>
engine::Ref<T> ShowChoice(UIMANAGE_MUTEX id, const HeroPtr& heroData,
                          ViewSelectDiamonOrFree::Callback onDiamon,
                          ViewSelectDiamonOrFree::Callback onFree) {
  auto window = OpenCentred<T>(id);
  // OpenCentred can return an empty window, which is passed on to the caller as it is.
  if (!window) return window;
  // Set on each open, so a window used again drops the former hero and the former opener's
  // callbacks.
  window->UserHeroData = heroData;
  window->onDoDiamon = std::move(onDiamon);
  window->onDoFree = std::move(onFree);
  PlaceOverHeroModel(window->transform());
  return window;
}

engine::Ref<ViewSelectDiamonOrFreeUpRank> ViewSelectDiamonOrFreeUpRank::ShowUpRank(const HeroPtr& heroData,
                                                                                   Callback onDiamon,
                                                                                   Callback onFree) {
  return ShowChoice<ViewSelectDiamonOrFreeUpRank>(UIMANAGE_MUTEX::UIMANAGE_ViewSelectDiamonOrFree_UpRank,
                                                  heroData, std::move(onDiamon), std::move(onFree));
}

// A missing hero and a missing row after the current rank both end in the same empty result, which
// Choose reports as the limit.
std::optional<int> ViewSelectDiamonOrFreeUpRank::RiseSeconds() const {
  const auto& next = UserHeroData ? UserHeroData->NextRankData() : nullptr;
  if (!next) return std::nullopt;
  return next->time;
}

void ViewSelectDiamonOrFreeUpRank::SendRise(bool immediately, int64_t price) {
  engine::Debug::LogError(immediately ? "钻石升级军阶" : "免费升级军阶");
  UserHeroManager::SendUpRank(RiseRequest(UserHeroData->record, immediately, price));
}

engine::Ref<ViewSelectDiamonOrFreeUpQuality> ViewSelectDiamonOrFreeUpQuality::ShowUpQuality(
    const HeroPtr& heroData, Callback onDiamon, Callback onFree) {
  return ShowChoice<ViewSelectDiamonOrFreeUpQuality>(
      UIMANAGE_MUTEX::UIMANAGE_ViewSelectDiamonOrFree_UpQuality, heroData, std::move(onDiamon),
      std::move(onFree));
}

std::optional<int> ViewSelectDiamonOrFreeUpQuality::RiseSeconds() const {
  const auto& next = UserHeroData ? UserHeroData->HeroNextQualityData() : nullptr;
  if (!next) return std::nullopt;
  return next->time;
}

void ViewSelectDiamonOrFreeUpQuality::SendRise(bool immediately, int64_t price) {
  engine::Debug::LogError(immediately ? "钻石升级品质" : "免费升级品质");
  // RiseRequest says nothing of rank or quality; calling SendUpQuality here and SendUpRank in the
  // other variant makes the difference.
  UserHeroManager::SendUpQuality(RiseRequest(UserHeroData->record, immediately, price));
}

// ---- [SECTION] The next rank's preview --------------------------------------------------------

engine::Ref<ViewHeroUpRank> ViewHeroUpRank::ShowHeroUpRank(const HeroPtr& heroData) {
  auto window = OpenCentred<ViewHeroUpRank>(UIMANAGE_MUTEX::UIMANAGE_ViewHeroUpRank);
  if (!window) return window;
  window->UserHeroData = heroData;
  // Refreshed here as well as in Start, so a window opened again shows the new hero at once.
  window->Refresh();
  PlaceOverHeroModel(window->transform());
  return window;
}

void ViewHeroUpRank::CloseViewHeroUpRank() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewHeroUpRank, 5.0f);
}

void ViewHeroUpRank::Init(const HeroPtr& heroData) {
  UserHeroData = heroData;
  Refresh();
}

void ViewHeroUpRank::Awake() {
  _labTittle = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_Tittle");
  _labRankLead = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_NextRank");
  _labRankNext = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Lab_NextRankLead");
  _viewHeroEquip = TsTools::FindChildCom<ViewHeroEquips>(&transform(), "ViewHeroEquips");
  _sprNextRank = TsTools::FindChildCom<widgets::UISprite>(&transform(), "Spr_Rank_Cur");
}

void ViewHeroUpRank::Start() {
  PopupPanel::Start();
  if (_labTittle) _labTittle->SetText(LanguageString::GetLang("YXui_010"));
  Refresh();
}

// At rank 3 the sprite is named "4" and the rank text is filled with 4. The equipment view gets
// the same hero in its UpRank style. Without a hero the window keeps what it showed.
void ViewHeroUpRank::Refresh() {
  if (!UserHeroData) return;
  const int rank = UserHeroData->record.rank();
  if (_viewHeroEquip) _viewHeroEquip->Init(UserHeroData, EmEquipStyle::UpRank);
  if (_sprNextRank) _sprNextRank->SetSpriteName(std::to_string(rank + 1));
  if (_labRankNext)
    _labRankNext->SetText(
        StringUtils::Format(LanguageString::GetLang("YXui_012"),
                            common::ClientUserHero::GetLeadArmyNum(UserHeroData->NextRankData().get())));
  if (_labRankLead) _labRankLead->SetText(StringUtils::Format(LanguageString::GetLang("YXui_011"), rank + 1));
}

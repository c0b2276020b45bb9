/*
 * Shows one trophy with a button whose text, colours and effect follow the equip state.
 * ShowTrophieTips opens the window and Init fills it, ending in UpdateState, which stores the
 * state that OnClickState later acts on. A click either sends the equip request and closes the
 * window, or starts the compose panel and slides it in. The compose panel answers through a
 * callback that slides the panels back and, after a success, works out the state again. Awake
 * registers the window in Instance(), and OnDestroy takes it out.
 */
#include "hero/ViewTrophieGoodTips.h"

#include "core/ClientContext.h"
#include "data/HeroTables.h"
#include "data/ItemClientDataExtent.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "hero/HeroWindowOpen.h"
#include "hero/UserHeroManager.h"
#include "hero/ViewHeroDetailEquipInfo.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/TsTools.h"

namespace {
struct TrophieTipsState {
  engine::Ref<ViewTrophieGoodTips> instance;
};
constexpr widgets::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr widgets::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};
constexpr widgets::Color kYellow{1.0f, 0.9215686f, 0.0156863f, 1.0f};
constexpr float kSlideSeconds = 0.5f;
// Place of the panel that gives way: the trophy panel while composing, the compose panel once it
// is closed again.
const glm::vec3 kPanelUp{0.0f, 125.0f, 0.0f};
}  // namespace

engine::Ref<ViewTrophieGoodTips>& ViewTrophieGoodTips::Instance() {
  return ClientState<TrophieTipsState>().instance;
}

engine::Ref<ViewTrophieGoodTips> ViewTrophieGoodTips::ShowTrophieTips(
    int heroId, int heroLev, const std::shared_ptr<ItemClientData>& data,
    const std::shared_ptr<TrophieData>& equipData, int pos, int ownNum, EmRpgGood, EmEquipState state,
    EmEquipStyle style) {
  auto window = OpenCentred<ViewTrophieGoodTips>(UIMANAGE_MUTEX::UIMANAGE_ViewTrophieGoodTips);
  if (!window) return window;
  window->Init(heroId, heroLev, data, equipData, pos, ownNum, state, style);
  if (auto& model = ViewShowHeroModel::Instance()) {
    model->AddUITo3DUI(window->transform());
    // Zeroed after the window is handed to the model, because a local position counts from the
    // parent the window has at that point.
    window->transform().SetLocalPosition(glm::vec3(0.0f));
  }
  return window;
}

void ViewTrophieGoodTips::CloseTrophieTips() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewTrophieGoodTips, 5.0f);
}

void ViewTrophieGoodTips::TogShow(bool show) {
  if (auto& tips = Instance()) tips->gameObject().SetActive(show);
}

void ViewTrophieGoodTips::Awake() {
  _viewTrophieEquipTips = engine::Ref<engine::Transform>(transform().Find("ViewTrophieEquipTips"));
  _btnBg = TsTools::FindChildCom<widgets::UIButton>(&transform(), "Spr_Bg");
  const auto& panel = _viewTrophieEquipTips;
  _labName = TsTools::FindChildCom<widgets::UILabel>(panel, "Lab_Name");
  _sprItem = TsTools::FindChildCom<widgets::UISprite>(panel, "Spr_Item");
  _sprItemQuality = TsTools::FindChildCom<widgets::UISprite>(panel, "Spr_Item_Quality");
  _labOwnNum = TsTools::FindChildCom<widgets::UILabel>(panel, "Lab_OwnNum");
  _labDesc = TsTools::FindChildCom<widgets::UILabel>(panel, "ScrollView/Lab_Desc");
  _labDesc2 = TsTools::FindChildCom<widgets::UILabel>(panel, "Lab_Desc2");
  _labType = TsTools::FindChildCom<widgets::UILabel>(panel, "Lab_Type");
  _btnState = TsTools::FindChildCom<widgets::UIButton>(panel, "Btn_State");
  _labLevelDesc = TsTools::FindChildCom<widgets::UILabel>(panel, "Btn_State/Lab_LevelDesc");
  _labEquipDesc = TsTools::FindChildCom<widgets::UILabel>(panel, "Btn_State/Lab_EquipDesc");
  _viewComposeTips = TsTools::FindChildCom<ViewTrophieComposeTips>(&transform(), "ViewTrophieComposeTips");
  Instance() = engine::Ref<ViewTrophieGoodTips>(this);
}

void ViewTrophieGoodTips::Start() {
  PopupPanel::Start();
  if (_btnBg) _btnBg->onClick.Add([this] { Close(); }).Release();
  if (_btnState) _btnState->onClick.Add([this] { OnClickState(); }).Release();
}

void ViewTrophieGoodTips::OnDestroy() {
  // Another window may have registered itself in its own Awake by now; clearing without this test
  // would drop that newer entry.
  if (Instance().Get() == this) Instance() = {};
  PopupPanel::OnDestroy();
}

void ViewTrophieGoodTips::Init(int heroId, int heroLev, const std::shared_ptr<ItemClientData>& data,
                               const std::shared_ptr<TrophieData>& equipData, int slot, int ownNum,
                               EmEquipState state, EmEquipStyle style) {
  EquipData = equipData;
  Style = style;
  _heroLev = heroLev;
  pos = slot;
  _heroId = heroId;
  _ownCount = ownNum;
  // This id goes into both the equip request and the compose chain. Without item data the trophy
  // row's id stands in, and with neither it is 0.
  _itemId = data ? data->id : (equipData ? equipData->id : 0);
  if (_labOwnNum) _labOwnNum->SetText(std::to_string(ownNum));
  if (_labName) _labName->SetText(ItemClientDataExtent::GetName(data.get()));
  if (_sprItem) _sprItem->SetSpriteName(data ? data->icon : std::string());
  if (_sprItemQuality) _sprItemQuality->SetSpriteName(data ? std::to_string(data->quality) : std::string());
  if (_labDesc) _labDesc->SetText(equipData ? EquipManager::GetAttrDesc(*equipData) : std::string());
  if (_labDesc2) _labDesc2->SetText(data ? LanguageString::GetLang(data->description) : std::string());
  if (_labType) _labType->SetText(LanguageString::GetLang("YXui_004"));
  // Comes last, since UpdateState reads the EquipData and Style stored above.
  UpdateState(state);
}

void ViewTrophieGoodTips::UpdateState(EmEquipState state) {
  State = state;
  // None is stored, but the labels and the button stay as they were last drawn.
  if (state == EmEquipState::None) return;
  const std::string level =
      LanguageString::GetLang("需求等级") + std::to_string(EquipData ? EquipData->level : 0);
  struct Look {
    std::string levelText;
    widgets::Color levelColor;
    const char* equipKey;
    widgets::Color equipColor;
    bool clickable;
  };
  auto draw = [this](const Look& look) {
    if (_labLevelDesc) {
      _labLevelDesc->SetText(look.levelText);
      _labLevelDesc->SetColor(look.levelColor);
    }
    if (_labEquipDesc) {
      _labEquipDesc->SetText(LanguageString::GetLang(look.equipKey));
      _labEquipDesc->SetColor(look.equipColor);
    }
    if (_btnState) {
      // Switched on at every draw, since an earlier Equip state may have hidden the button.
      _btnState->gameObject().SetActive(true);
      _btnState->SetIsEnabled(look.clickable);
    }
  };
  // The level text is red when the hero's level is too low and yellow otherwise; an owned trophy
  // of sufficient level shows a binding notice instead of the level. Only LevelLimitButOwn draws a
  // disabled button. The grey text of LevelLimitAndNoGood stays clickable, because it leads to the
  // compose panel.
  switch (state) {
    case EmEquipState::LevelLimitButOwn: draw({level, kRed, "装备", kGrey, false}); break;
    case EmEquipState::LevelLimitButCanGet: draw({level, kRed, "合成", widgets::kWhite, true}); break;
    case EmEquipState::LevelLimitAndNoGood: draw({level, kRed, "无物品", kGrey, true}); break;
    case EmEquipState::LevelEnoughAndOwn:
      draw({LanguageString::GetLang("装备后绑定"), kYellow, "装备", widgets::kWhite, true});
      break;
    case EmEquipState::LevelEnoughAndCanGet: draw({level, kYellow, "可合成", widgets::kWhite, true}); break;
    case EmEquipState::LevelEnoughButNoGood: draw({level, kYellow, "无物品", widgets::kWhite, true}); break;
    case EmEquipState::Equip:
      if (_labLevelDesc) _labLevelDesc->SetText("");
      if (_labEquipDesc) _labEquipDesc->SetText("");
      if (_btnState) _btnState->gameObject().SetActive(false);
      break;
    case EmEquipState::None: break;
  }
  // Has to follow the switch, because draw activates the button again.
  if (Style == EmEquipStyle::UpRank && _btnState) _btnState->gameObject().SetActive(false);
}

void ViewTrophieGoodTips::OnClickState() {
  switch (State) {
    // A level limit bars equipping but not composing, so limited and unlimited states share this
    // path. A good that cannot be composed shows its sources in the same panel.
    case EmEquipState::LevelLimitButCanGet:
    case EmEquipState::LevelLimitAndNoGood:
    case EmEquipState::LevelEnoughAndCanGet:
    case EmEquipState::LevelEnoughButNoGood: {
      if (!_viewComposeTips) return;
      engine::Ref<ViewTrophieGoodTips> self(this);
      // Runs after a server reply, possibly when the window is gone, so it holds a Ref and tests
      // it. A false result slides the panels back without drawing the state again.
      _viewComposeTips->InitChgComposeGood(_itemId, [self](bool composed) {
        if (self) self->MovePanel(false, composed);
      });
      MovePanel(true, false);
      return;
    }
    case EmEquipState::LevelEnoughAndOwn:
      UserHeroManager::SendEquipItem(_heroId, pos, _itemId);
      Close();
      return;
    default: return;
  }
}

void ViewTrophieGoodTips::MovePanel(bool open, bool composed) {
  // The panels trade places: opening sends the trophy panel to height 125 and brings the compose
  // panel to 0, and closing does the reverse.
  if (_viewTrophieEquipTips)
    widgets::TweenPosition::Begin(_viewTrophieEquipTips->gameObject(), kSlideSeconds,
                                  open ? kPanelUp : glm::vec3(0.0f));
  if (_viewComposeTips)
    widgets::TweenPosition::Begin(_viewComposeTips->gameObject(), kSlideSeconds,
                                  open ? glm::vec3(0.0f) : kPanelUp);
  if (open || !composed) return;
  // A compose can change what the hero owns, for example from LevelEnoughAndCanGet to
  // LevelEnoughAndOwn, which turns the button from composing to equipping. The hero level is still
  // the one given to Init.
  if (EquipData) UpdateState(EquipManager::GetEquipState(*EquipData, _heroLev));
  // The equipment page behind the tips is refreshed as well, if it exists, so that its slots
  // follow the compose.
  if (auto& page = ViewHeroDetailEquipInfo::Instance()) page->Refresh();
}

/*
 * Turns badge parts into sprite names and runs the window where the player picks them. Awake names
 * the colour and base options after their numbers, and OnEnable builds the totem rows, whose
 * toggles are named the same way. When a toggle changes, its handler reads the number back from
 * the name of the group's active toggle, stores it in the matching m_now field and has RefreshICON
 * redraw the preview. Confirming hides the window and passes the three fields as one code to the
 * callback from SetCallBack.
 */
#include "alliance/QyrAlianceIcon.h"

#include <algorithm>
#include <cstdio>

#include "alliance/AllianceRowList.h"
#include "alliance/AllianceWindow.h"
#include "core/GlobalData.h"
#include "data/InvariantNumber.h"
#include "net/proto/alliance.pb.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "ui/TsTools.h"

namespace {

constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_QyrAlianceIconMgr;

// Pads with zeros to at least three digits: 7 gives "007" and 64 gives "064". The buffer holds any
// 32-bit int with its sign.
std::string ThreeDigits(int number) {
  char text[16];
  std::snprintf(text, sizeof text, "%03d", number);
  return text;
}

// The upper bound comes from EIGHT_BOTTOM itself, so a base that passes can index the array as
// base - 1.
bool ValidBase(int base) {
  return base >= 1 && base <= static_cast<int>(QyrAlianceIcon::EIGHT_BOTTOM.size());
}
// Colour has to stay a single digit other than 0, because GetNameByType splits its number by tens
// and BadgeCode gives colour one place.
bool ValidColour(int colour) {
  return colour >= 1 && colour <= 9;
}
bool ValidTotem(int totem) {
  return totem >= 1 && totem <= QyrAlianceIcon::kTotems;
}

// Expects a base that passed ValidBase, as the array access is unchecked. Base 3 in colour 2 gives
// "league_men_002".
std::string BaseSprite(int base, int colour) {
  return std::string("league_") + QyrAlianceIcon::EIGHT_BOTTOM[static_cast<std::size_t>(base - 1)] + "_" +
         ThreeDigits(colour);
}
std::string TotemSprite(int totem) {
  return "league_totem_" + ThreeDigits(totem);
}

// Empty when the base has no child, so a plain sprite without a totem on top can still be drawn as
// a badge base.
engine::Ref<widgets::UISprite> FirstChildSprite(widgets::UISprite& base) {
  if (base.transform().childCount() == 0) return {};
  return base.transform().GetChild(0)->gameObject().GetComponent<widgets::UISprite>();
}

// Each child of a choice parent as a toggle, in child order.
template <class F>
void ForEachChoice(engine::Transform* parent, F each) {
  // A layout without this parent simply has no such choices; the callers need no check of their
  // own.
  if (!parent) return;
  for (int i = 0; i < parent->childCount(); ++i) each(i, *parent->GetChild(i));
}

}  // namespace

// The order is part of the scheme: a word's position plus 1 is the base number in badge codes and
// alliance records. Moving a word would change how existing badges look.
const std::array<const char*, 8> QyrAlianceIcon::EIGHT_BOTTOM = {
    "qizhi", "dunpai", "men", "huahuan", "jingzi", "huizhang", "yuanjing", "xunzhang"};

std::string QyrAlianceIcon::GetNameByType(int type, int number) {
  if (type == 1) {
    if (ValidTotem(number)) return TotemSprite(number);
    engine::Debug::LogWarning("alliance badge: no totem " + std::to_string(number));
    return kFallbackTotem;
  }
  // Base is the tens part and colour the last digit: 35 is base 3 in colour 5, "league_men_005".
  // 30 has colour 0 and 91 has base 9, so both get the fallback.
  const int base = number / 10;
  const int colour = number % 10;
  if (ValidBase(base) && ValidColour(colour)) return BaseSprite(base, colour);
  engine::Debug::LogWarning("alliance badge: no base sprite for " + std::to_string(number));
  return kFallbackBase;
}

// Shape and colour stand or fall together, since they share one sprite name, while the totem is
// judged separately. The parts are checked as they come instead of being packed for GetNameByType:
// base 2 with colour 11 would pack to 31 and pass as base 3 in colour 1.
void QyrAlianceIcon::DrawBadge(widgets::UISprite* base, int logoBase, int logoColor, int logoTotem) {
  if (!base) return;
  const bool baseValid = ValidBase(logoBase) && ValidColour(logoColor);
  const bool totemValid = ValidTotem(logoTotem);
  if (!baseValid || !totemValid)
    engine::Debug::LogWarning("alliance badge: base " + std::to_string(logoBase) + ", colour " +
                              std::to_string(logoColor) + ", totem " + std::to_string(logoTotem) +
                              " drawn with the fallback");
  if (const auto totem = FirstChildSprite(*base))
    totem->SetSpriteName(totemValid ? TotemSprite(logoTotem) : kFallbackTotem);
  base->SetSpriteName(baseValid ? BaseSprite(logoBase, logoColor) : kFallbackBase);
}

void QyrAlianceIcon::DrawBadge(widgets::UISprite* base, const alliance::AllianceBasicInfo& info) {
  DrawBadge(base, info.logobase(), info.logocolor(), info.logototem());
}

// Colour comes first here, unlike the base-first number GetNameByType takes. Colour 3, base 5 and
// totem 7 give "3507"; the padding keeps the totem at two places.
std::string QyrAlianceIcon::BadgeCode(int colour, int base, int totem) {
  char text[32];
  std::snprintf(text, sizeof text, "%d%d%02d", colour, base, totem);
  return text;
}

engine::Ref<QyrAlianceIcon> QyrAlianceIcon::ShowIcon() {
  return ShowAllianceWindow<QyrAlianceIcon>(kId);
}

// ---- the rows of totems ----

void QyrAlianceIconCell::FindWidgets() {
  // Both Awake and Init call this, so the widgets are found whichever runs first.
  if (target) return;
  target = transform().Find("Target");
  m_Copy_btn = transform().Find("Copy");
}

// The range leaves out begin and includes end: begin 9 and end 18 build totems 10 to 18.
void QyrAlianceIconCell::Init(int begin, int end) {
  FindWidgets();
  m_beginNum = begin;
  m_EndNum = end;
  if (!target || !m_Copy_btn) return;
  m_beginPos = m_Copy_btn->localPosition();
  float x = m_beginPos.x;
  for (int n = begin + 1; n <= end; ++n) {
    auto totem = AllianceRowList::CopyItem(target.Get(), m_Copy_btn.Get());
    if (!totem) return;
    if (const auto sprite = totem->gameObject().GetComponent<widgets::UISprite>())
      sprite->SetSpriteName(QyrAlianceIcon::GetNameByType(1, n));
    // The name carries the totem number; ActiveChoice parses it when the toggle is picked.
    totem->gameObject().SetName(std::to_string(n));
    const auto box = totem->gameObject().GetComponent<engine::BoxCollider>();
    // Each copy moves on by its own box width from the template's x. With the template at -400 and
    // boxes 100 wide, the copies stand at -300, -200 and so on; one without a box would land on
    // its predecessor.
    x += box ? box->size.x : 0.0f;
    totem->SetLocalPosition(glm::vec3(x, 0.0f, 0.0f));
    totem->gameObject().SetActive(true);
  }
}

// ---- the picker ----

void QyrAlianceIcon::Awake() {
  const engine::Transform* tr = &transform();
  m_ScrollView = TsTools::FindChildCom<widgets::UIScrollView>(tr, "ScrollView");
  m_gridTr = tr->Find("ScrollView/Grid");
  m_AlianceItemCopy = tr->Find("ItemCopy");
  m_OkChangCliack = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Ok");
  m_RankBtnCheck = TsTools::FindChildCom<widgets::UIButton>(tr, "Btn_Random");
  m_bottom_father = tr->Find("Bottoms");
  m_Color_father = tr->Find("Colors");
  m_bottom_select = TsTools::FindChildCom<widgets::UISprite>(tr, "Preview");
  m_tuteng_select = TsTools::FindChildCom<widgets::UISprite>(tr, "Preview/Totem");
  m_Cosnt_Numebr = TsTools::FindChildCom<widgets::UILabel>(tr, "Price");
  if (m_OkChangCliack) m_OkChangCliack->onClick.Add(this, &QyrAlianceIcon::OnApplyBtnClick);
  if (m_RankBtnCheck) m_RankBtnCheck->onClick.Add(this, &QyrAlianceIcon::OnRankBtnCheck);
  // The options are numbered by child order, so their order in the layout decides which colour or
  // base each one stands for. The group ids are read from the toggles, with the last one found
  // kept, so all the options of one parent must share a group.
  ForEachChoice(m_Color_father.Get(), [this](int i, engine::Transform& choice) {
    choice.gameObject().SetName(ThreeDigits(i + 1));
    if (const auto toggle = choice.gameObject().GetComponent<widgets::UIToggle>()) {
      m_colorGroup = toggle->group;
      toggle->onChange.Add(this, &QyrAlianceIcon::OnColorChange);
    }
  });
  ForEachChoice(m_bottom_father.Get(), [this](int i, engine::Transform& choice) {
    choice.gameObject().SetName(std::to_string(i + 1));
    if (const auto toggle = choice.gameObject().GetComponent<widgets::UIToggle>()) {
      m_bottomGroup = toggle->group;
      toggle->onChange.Add(this, &QyrAlianceIcon::OnBottomChange);
    }
  });
}

// The m_now fields are not reset here, so the preview starts from whatever they held last.
void QyrAlianceIcon::OnEnable() {
  InitScrByData();
  RefreshICON();
}

void QyrAlianceIcon::OnDisable() {
  ClearAllChild();
}

// The callback is replaced, not added to, and the price label is redrawn at once.
void QyrAlianceIcon::SetCallBack(CallBack callBack, int price) {
  m_call_back = std::move(callBack);
  m_Conset = price;
  refreshCosnt();
}

void QyrAlianceIcon::refreshCosnt() {
  if (!m_Cosnt_Numebr) return;
  m_Cosnt_Numebr->gameObject().SetActive(m_Conset != 0);
  if (m_Conset != 0) m_Cosnt_Numebr->SetText(std::to_string(m_Conset));
}

void QyrAlianceIcon::InitScrByData() {
  ClearAllChild();
  // Rounds up so that a partly filled row still counts: 64 totems in nines give (64 + 8) / 9 = 8
  // rows. The last one runs from 63 to min(72, 64) and holds totem 64 alone.
  const int rows = (m_totle_TuTeng + kTotemsPerRow - 1) / kTotemsPerRow;
  for (int r = 0; r < rows; ++r) {
    const auto row = AllianceRowList::AddRow(m_gridTr.Get(), m_AlianceItemCopy.Get(), r);
    if (!row) break;
    const auto cell = row->gameObject().GetComponent<QyrAlianceIconCell>();
    if (!cell) continue;
    const int begin = kTotemsPerRow * r;
    cell->Init(begin, std::min(begin + kTotemsPerRow, m_totle_TuTeng));
    if (!cell->target) continue;
    // Must follow Init, which creates the toggles being bound here.
    for (int i = 0; i < cell->target->childCount(); ++i)
      if (const auto toggle = cell->target->GetChild(i)->gameObject().GetComponent<widgets::UIToggle>())
        toggle->onChange.Add(this, &QyrAlianceIcon::OnChangTuteng);
  }
  AllianceRowList::ResetScroll(m_ScrollView.Get());
}

void QyrAlianceIcon::ClearAllChild() {
  AllianceRowList::ClearAllChild(m_gridTr.Get());
}

void QyrAlianceIcon::RefreshICON() {
  if (m_bottom_select) m_bottom_select->SetSpriteName(GetNameByType(2, m_nowBttom * 10 + m_nowColor));
  if (m_tuteng_select) m_tuteng_select->SetSpriteName(GetNameByType(1, m_nowTuteng));
  // The base options are redrawn in the current colour too, so a colour change shows on all the
  // shapes. Their number comes from the name set in Awake; an option whose name doesn't parse
  // keeps its sprite.
  ForEachChoice(m_bottom_father.Get(), [this](int, engine::Transform& choice) {
    const auto sprite = choice.gameObject().GetComponent<widgets::UISprite>();
    int base = 0;
    if (sprite && ParseInvariantInt(choice.gameObject().name(), base) == NumberParse::Ok)
      sprite->SetSpriteName(GetNameByType(2, base * 10 + m_nowColor));
  });
}

// 0 can mean "nothing chosen" because the options are numbered from 1. The change handlers then
// leave the current part as it is.
int QyrAlianceIcon::ActiveChoice(int group) {
  const auto toggle = widgets::UIToggle::GetActiveToggle(group);
  int number = 0;
  if (!toggle || ParseInvariantInt(toggle->gameObject().name(), number) != NumberParse::Ok) return 0;
  return number;
}

void QyrAlianceIcon::OnChangTuteng() {
  if (const int totem = ActiveChoice(kTotemGroup)) {
    m_nowTuteng = totem;
    RefreshICON();
  }
}

void QyrAlianceIcon::OnColorChange() {
  if (const int colour = ActiveChoice(m_colorGroup)) {
    m_nowColor = colour;
    RefreshICON();
  }
}

void QyrAlianceIcon::OnBottomChange() {
  if (const int base = ActiveChoice(m_bottomGroup)) {
    m_nowBttom = base;
    RefreshICON();
  }
}

void QyrAlianceIcon::OnRankBtnCheck() {
  m_nowColor = engine::Random::Range(1, 8);
  m_nowBttom = engine::Random::Range(1, 8);
  m_nowTuteng = engine::Random::Range(1, kTotems);
  RefreshICON();
}

void QyrAlianceIcon::Hide() {
  HideAllianceWindow(kId);
}

// The callback runs after the hide request, so it can open another window without this one in
// front. The fields are read after Hide, which therefore must not destroy this object on the spot.
void QyrAlianceIcon::OnApplyBtnClick() {
  Hide();
  if (m_call_back) m_call_back(BadgeCode(m_nowColor, m_nowBttom, m_nowTuteng));
}

// Leaves without calling the callback, so the opener's badge stays unchanged.
void QyrAlianceIcon::Close() {
  Hide();
  PopupPanel::Close();
}

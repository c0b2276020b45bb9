/*
 * Shows one warned march in a window of its own and reveals more of it the higher the tower level.
 * ShowMarchDetailInfo opens the window and calls Init, which stores march and level and then fills
 * the parts one after another, each masked by its own level. The army and heroes are left to the
 * nested ViewWatchMarchDetail, while the CountDown coroutine keeps the timer moving from the
 * stored march. Both click handlers take the map to the march's start point, switching the scene
 * first where that is needed.
 */
#include "march/ViewWatchTowerDetail.h"

#include <cmath>
#include <string>

#include "city/BuildingDataExtend.h"
#include "core/GlobalData.h"
#include "core/ManagerScene.h"
#include "core/TimeUtil.h"
#include "data/CharacterTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "march/ViewWatchTower.h"
#include "march/WorldMarchExt.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetMath.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "world/WorldMap.h"

namespace {

// Colours the tips line for march types 0, 1 and 2; types 6 and 7 get cyan.
constexpr widgets::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr widgets::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};

void Active(const engine::Component* c, bool value) {
  if (c) c->gameObject().SetActive(value);
}

void SetText(const engine::Ref<widgets::UILabel>& label, const std::string& text) {
  if (label) label->SetText(text);
}

float Done(const world::WatchtowerInfo& march, double leftSeconds) {
  const double total = world::TottalTime(march).TotalSeconds();
  if (total <= 0.0) return 1.0f;  // a march without a length is done
  // With 300 seconds in all and 270 left, the bar stands at about 0.1.
  return static_cast<float>(1.0 - leftSeconds / total);
}

}  // namespace

// Init runs on whatever window the registry returns, so opening the detail for another march
// refills it from the new record.
void ViewWatchTowerDetail::ShowMarchDetailInfo(const world::WatchtowerInfo& march, int lev) {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  if (auto window = registry->ShowUINodes<ViewWatchTowerDetail>(UIMANAGE_MUTEX::ViewWatchTowerDetail,
                                                                ui ? ui->CenterAnchor() : nullptr, 0.0f))
    window->Init(march, lev);
}

void ViewWatchTowerDetail::CloseMarchDetailInfo() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::ViewWatchTowerDetail, 0.0f);
}

void ViewWatchTowerDetail::FindWidgets() {
  // Init calls this for each march shown; the guard keeps the click handlers from being added
  // again.
  if (m_found) return;
  m_found = true;
  const engine::Transform* root = &transform();
  auto label = [&](const char* path) { return TsTools::FindChildCom<widgets::UILabel>(root, path); };
  auto sprite = [&](const char* path) { return TsTools::FindChildCom<widgets::UISprite>(root, path); };
  Lab_Type = label("Lab_Type");
  // The heading doesn't depend on the march, so it is set here once and not in Init.
  SetText(Lab_Type, LanguageString::GetLang("JZname100300"));
  Lab_MarchType = label("Top/Lab_MarchType");
  Spr_MarchType = sprite("Top/Spr_MarchType");
  Lab_TargetName = label("Top/Lab_TargetName");
  Lab_TargetTips = label("Top/Lab_TargetTips");
  Bar_Timer = TsTools::FindChildCom<widgets::UIProgressBar>(root, "Top/Bar_Timer");
  Tag_TimeLeft = transform().Find("Top/Tag_TimeLeft");
  Lab_Timer = label("Top/Lab_Timer");
  Lab_MatchTips = label("Top/Lab_MatchTips");
  Btn_Check = TsTools::FindChildCom<widgets::UIButton>(root, "Left/Btn_Check");
  Lab_XY = label("Left/Lab_XY");
  // Label and button are on the same object: the coordinates text itself is what gets tapped.
  Btn_XY = TsTools::FindChildCom<widgets::UIButton>(root, "Left/Lab_XY");
  Lab_UpTips = label("Left/Lab_UpTips");
  Spr_Leader = sprite("Left/Spr_Leader");
  Spr_Leader_null = sprite("Left/Spr_Leader_null");
  Spr_Lock = sprite("Left/Spr_Lock");
  Lab_LeaderTips = label("Left/Lab_LeaderTips");
  Section = TsTools::FindChildCom<ViewWatchMarchDetail>(root, "ViewWatchMarchDetail");
  if (Btn_Check) Btn_Check->onClick.Add(this, &ViewWatchTowerDetail::OnClickCheck);
  if (Btn_XY) Btn_XY->onClick.Add(this, &ViewWatchTowerDetail::OnClickXY);
  waitSecond = kWaitSecond;
}

void ViewWatchTowerDetail::Init(const world::WatchtowerInfo& p_march, int lev) {
  FindWidgets();
  // Both members must be set before the steps below, as SetKind, CountDown and the click handlers
  // read them and not the parameters.
  march = p_march;
  buildLev = lev;
  // 1. Whether the tower can grow.
  if (lev < BuildingDataExtend::MaxLevel) {
    // The same text pops up when Btn_Check is pressed below the position level.
    SetText(Lab_UpTips, LanguageString::GetLang("LWTxx_020"));
  } else {
    Active(Spr_Lock.Get(), false);
    Active(Lab_UpTips.Get(), false);
  }
  // 2. The origin.
  SetText(Lab_XY, lev >= kPositionLevel ? world::Desc(march) : "?");
  // For whole levels this equals lev >= kPositionLevel, so the jump opens at the very level that
  // shows the coordinates.
  jumpEnable = lev > kPositionLevel - 1;
  // 3. The name.
  std::string name;
  // Tag and name are masked separately. A tag "ABC" and a name "Xyz" give "[ABC]Xyz" with both
  // levels reached and "[?]?" with neither; a march without a tag gets no brackets.
  if (!march.tag().empty()) name = lev >= kTagLevel ? "[" + march.tag() + "]" : "[?]";
  name += lev >= kPositionLevel ? march.name() : "?";
  SetText(Lab_TargetName, name);
  // 4. The leader.
  if (lev >= kLeaderLevel) {
    // An id below 1 means no leader: the table isn't asked, and the portrait is hidden below.
    const auto hero = march.generalid() >= 1 ? TableTool<RpgHeroClientData>::GetTableDataRow(
                                                   TableType::RpgHeroClientData, march.generalid())
                                             : nullptr;
    Active(Spr_Leader.Get(), march.generalid() >= 1);
    if (Spr_Leader && hero) Spr_Leader->SetSpriteName(hero->icon);
    // This picture stands for a leader masked by the level, so it is off here even when the march
    // has no leader.
    Active(Spr_Leader_null.Get(), false);
    SetText(Lab_LeaderTips, LanguageString::GetLang(march.isgentogether() == 1 ? "LWTxx_030" : "LWTxx_049"));
  } else {
    SetText(Lab_LeaderTips, "");
    Active(Spr_Leader_null.Get(), true);
    Active(Spr_Leader.Get(), false);
    // Besides being hidden, the sprite loses the portrait of a march shown earlier.
    if (Spr_Leader) Spr_Leader->SetSpriteName("none");
  }
  // 5. The countdown.
  if (m_countDown.IsRunning()) StopCoroutine(m_countDown);
  m_countDown = {};
  if (lev >= kTimerLevel) {
    // CountDown hides the bar when the time runs out, so a window used again must show it first.
    Active(Bar_Timer.Get(), true);
    // As with the rows, an inactive window starts no countdown until an Init finds it active.
    if (gameObject().activeInHierarchy()) m_countDown = StartCoroutine(CountDown());
  } else {
    SetText(Lab_Timer, "?");
    if (Bar_Timer) Bar_Timer->SetValue(0.0f);
  }
  // 6. The kind: one the window has no row for is logged, and the rest is filled all the same.
  if (!SetKind())
    engine::Debug::LogError("ViewWatchTowerDetail: no detail for march type " +
                            std::to_string(march.marchtype()));
  // 7. The army and heroes.
  if (lev >= kSectionLevel) {
    if (Section) {
      Section->gameObject().SetActive(true);
      // The level goes along because the section masks its own lines further, up to the exact
      // counts at level 21.
      Section->Init(march, lev);
    }
    SetText(Lab_MatchTips, "");
  } else {
    SetText(Lab_MatchTips, LanguageString::GetLang("LWTxx_046"));
    // Section and the LWTxx_046 tip take turns: the tip is emptied when the section shows and
    // filled when it is hidden.
    Active(Section.Get(), false);
  }
}

// Returns false only for a march type it doesn't know, which Init logs. Type 3, for example,
// returns false and leaves the widgets untouched; types 4, 8 and 9 leave them untouched too but
// return true.
bool ViewWatchTowerDetail::SetKind() {
  struct Kind {
    const char* type;
    const char* tips;
    widgets::Color colour;
    const char* sprite;
  };
  Kind kind{};
  switch (march.marchtype()) {
    case 0: kind = {"LWTxx_011", "LWTxx_001", kRed, "none"}; break;
    case 1: kind = {"LWTxx_011", "LWTxx_001", kRed, "Spr_zhencha"}; break;
    case 2: kind = {"LWTxx_010", "LWTxx_000", kRed, "Spr_xiji"}; break;
    case 6: kind = {"LWTxx_003", "LWTxx_013", kCyan, "Spr_zhiyuan"}; break;
    case 7: kind = {"LWTxx_002", "LWTxx_012", kCyan, "Spr_yunshu"}; break;
    case 4:
    case 8:
    case 9: return true;  // these keep what is shown
    default: return false;
  }
  // ViewWatchTower::WatchTowerLevel can yield 0 when no tower is known; the kind then reads "?".
  if (Lab_MarchType) Lab_MarchType->SetText(buildLev <= 0 ? "?" : LanguageString::GetLang(kind.type));
  if (Lab_TargetTips) {
    Lab_TargetTips->SetText(LanguageString::GetLang(kind.tips));
    Lab_TargetTips->SetColor(kind.colour);
  }
  if (Spr_MarchType) Spr_MarchType->SetSpriteName(kind.sprite);
  return true;
}

engine::Task ViewWatchTowerDetail::CountDown() {
  while (true) {
    const double left = world::LeftTime(march).TotalSeconds();
    // Ends on the first tick with no time left, swapping the timer for a fixed text. It touches
    // this window's widgets only; reporting the arrival to the HUD is done by the row's countdown.
    if (left <= 0.0) {
      SetText(Lab_Timer, LanguageString::GetLang("LWTxx_040"));
      Active(Bar_Timer.Get(), false);
      co_return;
    }
    // Time left is above zero here, so rounding up shows at least 1: 59.2 reads as 60 seconds.
    SetText(Lab_Timer, TimeTransition::GetTime(static_cast<int64_t>(std::ceil(left))));
    if (Bar_Timer) Bar_Timer->SetValue(Done(march, left));
    co_await engine::WaitForSeconds{waitSecond};
  }
}

void ViewWatchTowerDetail::GoTo(int x, int y) {
  if (ManagerScene::CurrentSceneState() != EmSceneState::Kindom) {
    // Outside the Kindom scene the move is left for the map's entry. The handler is set before the
    // scene change so that it is in place by then, and it holds x and y by value because GoTo has
    // returned when it runs.
    WorldMap::OnEnterMap() = [x, y] {
      if (auto map = WorldMap::Instance()) map->MoveScreenToPointXY(x, y, false);
    };
    if (auto ui = UIManager::Instance()) ui->ChangeToMap("", EmSceneState::Kindom, true);
    return;
  }
  if (auto map = WorldMap::Instance()) map->MoveScreenToPointXY(x, y, false);
}

void ViewWatchTowerDetail::OnClickCheck() {
  // Below the position level a press only shows the hint, and both windows stay open.
  if (buildLev < kPositionLevel) {
    if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::GetLang("LWTxx_020"));
    return;
  }
  CloseMarchDetailInfo();
  // Unlike OnClickXY, this closes the watchtower window as well as the detail.
  ViewWatchTower::CloseViewWatchTower();
  GoTo(march.startpoint().x(), march.startpoint().y());
}

void ViewWatchTowerDetail::OnClickXY() {
  if (!jumpEnable) return;
  const int x = march.startpoint().x();
  const int y = march.startpoint().y();
  // The choice here rests on whether a map exists, not on the scene state that GoTo tests.
  if (auto map = WorldMap::Instance()) {
    map->MoveScreenToPointXY(x, y, false);
  } else {
    // The point is stored before the scene change, for the map still to come: x 512 and y 300
    // become (512, 300, 0).
    WorldMap::JumpWorldPos() = glm::vec3(static_cast<float>(x), static_cast<float>(y), 0.0f);
    if (auto ui = UIManager::Instance()) ui->ChangeToMap("Kindom", EmSceneState::Kindom, true);
  }
  CloseMarchDetailInfo();
}

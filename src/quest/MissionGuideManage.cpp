/*
 * Turns a quest's type and two parameters into a list of tutorial steps and starts the list on the
 * overlay. StartGuide picks the guide; GoToBuild and SearchUnLock first look at the city's
 * buildings and may show a HUD text instead. Most guides begin with a camera step, which receives
 * the target passed to Start, and then name one button for each window in the order the player
 * meets them. Widget paths are plain strings, so a renamed widget or window must be changed here
 * as well.
 */
#include "quest/MissionGuideManage.h"

#include <string>
#include <utility>
#include <vector>

#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CObjectType.h"
#include "city/CheckBuildingUp.h"
#include "city/CityAreaManager.h"
#include "city/ScienceOpenCollege.h"
#include "data/BuildingTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/QuestTables.h"
#include "data/ResearchTables.h"
#include "data/TableTool.h"
#include "platform/engine/Debug.h"
#include "quest/GuideSteps.h"
#include "quest/QuestTypes.h"
#include "ui/UIManager.h"

namespace {

using guidesteps::Button;
using guidesteps::Camera;
using M = UIMANAGE_MUTEX;

// Goes into each step and into the registration of the guide, so both must keep using this one
// constant.
constexpr int kGroup = MissionGuideManage::guideID;
constexpr guidesteps::Hole kSquare{100.0f, 100.0f};
constexpr guidesteps::Hole kBar{160.0f, 80.0f};
constexpr guidesteps::Hole kCard{180.0f, 220.0f};
constexpr guidesteps::Offset kNone{0.0f, 0.0f};
constexpr guidesteps::Offset kRaised{0.0f, 20.0f};
constexpr int kAbove = 3;
// Fixed targets of the guides that have no building of their own to point at.
constexpr int kFirstCollege = 101100;
constexpr int kTrapFactory = 100100;
constexpr int kCityWall = 100101;
constexpr int kBattleEntry = 190100;
constexpr int kCollegeGuide = 101101;

void Start(std::vector<Tutorial> steps, int target) {
  guidesteps::StartGuide(kGroup, std::move(steps), target);
}

// Before the UI manager exists the text is dropped without a log line.
void HudText(const char* key) {
  if (auto ui = UIManager::Instance()) ui->AddHudText(LanguageString::String(key));
}

// The last step of the building guides: the upgrade window's button.
Tutorial UpgradeButton() {
  return Button(kGroup, "UpBtn", M::UIMANAGE_MUTEX_UpdateBuilding, kBar, kNone, kAbove);
}
// The two research buttons of the science's info and upgrade windows.
Tutorial ResearchButton() {
  return Button(kGroup, "ResearchBtn", M::UIMANAGE_ViewScienceInfo, kBar, kNone, kAbove);
}
// Placed after ResearchButton in both research guides, because the upgrade window follows the info
// window.
Tutorial ScienceUpgradeButton() {
  return Button(kGroup, "UpBtn", M::UIMANAGE_UpdateScience, kBar, kNone, kAbove);
}
// Shared by the soldier and the trap guide, which both end in the same training window.
Tutorial TrainButton() {
  return Button(kGroup, "UnLock/Btn_TrainNormal", M::UIMANAGE_ViewTrainSoldier, kBar, kNone, kAbove);
}

}  // namespace

void MissionGuideManage::StartGuide(const QuestClientData& questClientData) {
  const int para1 = questClientData.para1;
  const int para2 = questClientData.para2;
  switch (static_cast<MissionType>(questClientData.type)) {
    case MissionType::BuildLevel:
    // Both kinds add the parameters and subtract one, so a para2 of 1 leaves para1 itself: 101100
    // and 3 give 101102.
    case MissionType::BuildCount: GoToBuild(para1 + para2 - 1); break;
    case MissionType::TrainSolider: GoToTrainSoldier(para1, para2); break;
    case MissionType::TrainTrap: GoToTrainTrap(para1, para2); break;
    case MissionType::HeroDefend: HeroDefned(para2); break;
    // Here nothing is subtracted, unlike the building ids above: 2000 and 3 give 2003.
    case MissionType::ScienceSearch: SearchUnLock(para1 + para2); break;
    case MissionType::Adventure: HeroRPGBattle(para1); break;
    case MissionType::Campaign: Campaign(para1); break;
    default: engine::Debug::LogError("无添加的任务类型 : " + std::to_string(questClientData.type)); break;
  }
}

void MissionGuideManage::GoToBuild(int buildID) {
  const CBuilding* building = CBuildingManage::SearchBuildingWithBuildID(buildID, false);
  if (!building) {
    HudText("quest_guide_001");
    return;
  }
  // A record at level 0 is a position with nothing built on it yet, so it takes the build guide;
  // any other level takes the upgrade guide.
  if (building->m_userBuilding.level() != 0)
    SetBuildUp(buildID);
  else
    SetCreateBuildGuide(buildID);
}

void MissionGuideManage::SearchUnLock(int scienceID) {
  // Starts as null so that a search that finds no college can be told apart below.
  CBuilding* college = nullptr;
  CheckBuildingUp::MaxLevelBuildType(CObjectType_College, college);
  const int state = college ? college->GetBuildingState() : 0;
  // A college being upgraded still researches; one being built or removed does not.
  if (!college || state == static_cast<int>(BuildingState::BuildingState_Building) ||
      state == static_cast<int>(BuildingState::BuildingState_Delete)) {
    HudText("science_note_001");
    return;
  }
  // The college is opened by code before the guide starts, so this guide has no camera step and
  // begins at the research button.
  ScienceOpenCollege::OpenCollege(scienceID);
  Start({ResearchButton(), ScienceUpgradeButton()}, kFirstCollege);
}

void MissionGuideManage::GoToTrainSoldier(int soliderID, int /*count*/) {
  CBuilding* barracks = nullptr;
  CheckBuildingUp::MaxLevelBuildType(CObjectType_Barracks, barracks);
  const int target = barracks ? barracks->m_userBuilding.itemid() : kFirstCollege;
  // The child of the soldier tab comes from the id without its last digit, modulo 5: id 123 gives
  // 12 % 5 = 2, the second child counted from 1. Ids that differ only in the last digit point at
  // the same child.
  Start({Camera(kGroup, kSquare, kRaised, kAbove),
         Button(kGroup, "SoldierOverview/Panels/Tab_BaseInfo", M::SoliderCamp, kCard, kNone, 1,
                (soliderID / 10) % 5),
         TrainButton()},
        target);
}

void MissionGuideManage::GoToTrainTrap(int trapID, int /*count*/) {
  // The way leads from the wall's window to the trap factory's window and then to training. The
  // trap's child is the id without its last digit, modulo 4: id 130 gives 13 % 4 = 1, the first
  // child.
  Start({Camera(kGroup, kSquare, kRaised, kAbove),
         Button(kGroup, "Middle/Grid/CityWallTrapFactory", M::UIMANAGE_ViewCityWall, kCard, kNone, kAbove),
         Button(kGroup, "Middle/ViewSoliderType/ScrollView/Grid/ViewSoliderTrainTrap(Clone)",
                M::UIMANAGE_ViewCityWallTrapFactory, kCard, kNone, kAbove, (trapID / 10) % 4),
         TrainButton()},
        kTrapFactory);
}

void MissionGuideManage::HeroDefned(int /*count*/) {
  // Each button belongs to the window that the step before it leads to: the wall, its defending
  // heroes, then the hero choice. Moving a step would make it point into a window that is not open
  // yet.
  Start({Camera(kGroup, kSquare, kRaised, kAbove),
         Button(kGroup, "Middle/Grid/CityWallGuardingHero", M::UIMANAGE_ViewCityWall, kCard, kNone, kAbove),
         Button(kGroup, "Middle/SelectHeroGrid/ViewDefendWallHeroItem", M::UIMANAGE_ViewCityWallDefendHero,
                kBar, kNone, kAbove),
         Button(kGroup, "ViewSelectHero/ScrollView/HeroGrid/ViewHeroArr(Clone)",
                M::UIMANAGE_ViewHeroArraySelect, kBar, kNone, kAbove)},
        kCityWall);
}

void MissionGuideManage::HeroRPGBattle(int /*pveID*/) {
  Start({Camera(kGroup, kSquare, kRaised, kAbove),
         Button(kGroup, "Btn_Go", M::StagePreview, kBar, kNone, kAbove)},
        kBattleEntry);
}

void MissionGuideManage::Campaign(int campaignID) {
  // Stays 0 when no area row has the campaign; with several such rows the first one in table order
  // counts.
  int areaId = 0;
  for (const auto& area : TableTool<CityAreaData>::GetTableData(TableType::CityArea)) {
    if (area->campaign_id == campaignID) {
      areaId = area->id;
      break;
    }
  }
  std::vector<Tutorial> steps{Camera(kGroup, kSquare, kRaised, 0)};
  const EmCityAreaState state = CityAreaManager::GetCityAreaState(areaId);
  // Only an area that is not open yet needs the two extra steps. In any other state the list is
  // just the camera step and the march window's button.
  if (state == EmCityAreaState::Lock || state == EmCityAreaState::CanUnLock) {
    // The area's marker in the window registry, then the unlock question's button.
    steps.push_back(
        Button(kGroup, std::to_string(areaId) + "/Btn", -6, {200.0f, 200.0f}, {0.0f, -50.0f}, kAbove));
    steps.push_back(Button(kGroup, "Child/Btn_Sure", -7, {200.0f, 100.0f}, kNone, 0));
  }
  steps.push_back(Button(kGroup, "Btn_Go", M::UIMANAGE_MUTEX_ViewMarchTroops, {300.0f, 300.0f},
                         {-30.0f, -160.0f}, kAbove));
  // The area id is negated, while the other guides pass positive building ids: area 12 becomes
  // target -12. Dropping the sign would make the two kinds of target look alike.
  Start(std::move(steps), -areaId);
}

void MissionGuideManage::SetBuildUp(int buildID) {
  // The level-up button is looked up below the overlay's centre anchor (-1), not in a window. Only
  // after it does the guide move on to the upgrade window.
  Start({Camera(kGroup, kSquare, kRaised, kAbove),
         Button(kGroup, "BuildTile(Clone)/BtnNormal/Btn_LevelUp", -1, {80.0f, 80.0f}, kNone, kAbove),
         UpgradeButton()},
        buildID);
}

void MissionGuideManage::SetCreateBuildGuide(int buildID) {
  // The entry in the building list is found by an object name equal to the building id, so 101100
  // is looked up at MailScroll/Grid/101100. The id given here must therefore be the one the list
  // uses for its entries.
  Start({Camera(kGroup, kSquare, kNone, kAbove),
         Button(kGroup, "MailScroll/Grid/" + std::to_string(buildID), M::UIMANAGE_MUTEX_BuildingUpgradeView,
                kSquare, {-280.0f, 0.0f}, 0),
         UpgradeButton()},
        buildID);
}

int MissionGuideManage::GetBuildPanel(int buildID) {
  const int type = BuildingId::TypeOf(buildID);
  // One window serves the whole range, which relies on the order of the CObjectType values: a kind
  // inserted between these two would get this window as well and never reach the switch.
  if (type >= CObjectType_LumberYard && type <= CObjectType_Manor)
    return static_cast<int>(M::UIMANAGE_MUTEX_ViewCastleResBuild);
  switch (type) {
    case CObjectType_Citadel: return static_cast<int>(M::UIMANAGE_ViewSupremeHeadquarters);
    case CObjectType_CityWall: return static_cast<int>(M::UIMANAGE_ViewCityWall);
    case CObjectType_Cellar: return static_cast<int>(M::UIMANAGE_MUTEX_BuildingCellarView);
    case CObjectType_ObservationTower: return static_cast<int>(M::ViewWatchTower);
    case CObjectType_Barracks: return static_cast<int>(M::SoliderCamp);
    case CObjectType_Hospital: return static_cast<int>(M::Hospital);
    case CObjectType_College: return static_cast<int>(M::UIMANAGE_ViewCollege);
    case CObjectType_ForgingPlant: return static_cast<int>(M::UIMANAGE_ShowViewForging);
    case CObjectType_Market: return static_cast<int>(M::UIMANAGE_ViewMarket);
    case CObjectType_Embassy: return static_cast<int>(M::UIMANAGE_ViewEmbassy);
    case CObjectType_WarHall: return static_cast<int>(M::UIMANAGE_ShowViewWarHall);
    case CObjectType_Prison: return static_cast<int>(M::UIMANAGE_ViewPrison);
    case CObjectType_Altar: return static_cast<int>(M::UIMANAGE_BuildingInfoView);
    default: break;
  }
  engine::Debug::LogError("GetBuildPanel : " + std::to_string(buildID));
  return 0;
}

void MissionGuideManage::SearchScience(int scienceID, int level) {
  // Each level has its own row, found by adding the level to the science id: 2000 at level 3 reads
  // row 2003.
  const auto row = TableTool<ScienceClientData>::GetTableDataRow(TableType::ScienceClient, scienceID + level);
  if (!row) return;
  // The science's place in its category panel: the first two parts of "column|row|...".
  const auto pos = SplitListText(row->pos, '|');
  const std::string column(pos.empty() ? std::string_view() : pos[0]);
  const std::string line(pos.size() < 2 ? std::string_view() : pos[1]);
  // The category entry is chosen by type_science as a child counted from 1, so type 2 points at
  // the second entry. The science's own button follows in the category panel, then the same two
  // buttons that SearchUnLock uses.
  Start({Camera(kGroup, kSquare, kRaised, kAbove),
         Button(kGroup, "Middle/ScrollView/Grid/ViewScienceItem(Clone)", M::UIMANAGE_ViewCollege, kCard,
                kNone, kAbove, row->type_science),
         Button(kGroup, "Middle/ScrollView/Grid/" + column + "/" + line, M::UIMANAGE_ViewScienceCategoryPanel,
                kBar, kNone, 1),
         ResearchButton(), ScienceUpgradeButton()},
        kCollegeGuide);
}

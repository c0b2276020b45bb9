/*
 * Opens, fills and closes the ring of buttons over a tapped building, and decides what a tap on a
 * scene object leads to. BuildingShow::OnClickedBuilding sorts the tap by kind and passes ordinary
 * buildings to OpenBuildTile, which creates the ring, places it, fills it through InitBuildTile
 * and records it in the shared Instance slot. The button handlers work on the object stored by
 * InitBuildTile, and OnCloseClick is the common way out that empties the slot and destroys the
 * ring.
 */
#include "city/BuildTile.h"

#include "city/BuildingDataExtend.h"
#include "city/CBuilding.h"
#include "city/CSLGObject.h"
#include "city/CreateBuildingView.h"
#include "city/UpdateBuilding.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/QueueListManage.h"
#include "player/ViewSpeedUp.h"
#include "ui/ProgressServices.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

namespace {

constexpr const char* kDefaultIcon = "btn_xiangqing";
constexpr const char* kDefaultText = "building_button_1";

// An inclusive range test on the numeric state, so it depends on the order of the BuildingState
// values: a state inserted between the two ends counts as working too.
bool Working(int state) {
  return state >= static_cast<int>(BuildingState::BuildingState_Building) &&
         state <= static_cast<int>(BuildingState::BuildingState_Delete);
}

engine::Ref<engine::GameObject> Child(const engine::Transform& root, std::string_view path) {
  auto child = root.Find(path);
  return child ? engine::Ref<engine::GameObject>(&child->gameObject()) : engine::Ref<engine::GameObject>();
}

}  // namespace

BuildTile::BuildTile() {
  InitBuildInfoDic();
}

// Copies just the base part and rebuilds the tables. The widget references, the object and the
// position start at their defaults, so a copy has to find its own widgets in Awake.
BuildTile::BuildTile(const BuildTile& other) : PopupPanel(other) {
  InitBuildInfoDic();
}

// Takes a copy of the registered detail actions, not a reference. InitBuildTile calls this again
// so that actions registered after construction are known to the ring when it is filled.
void BuildTile::InitBuildInfoDic() {
  m_BuildInfoDic = DetailActions();
  m_SpecialIconFile = {{CObjectType_College, "btn_keji"},
                       {CObjectType_Barracks, "btn_xunlian"},
                       {CObjectType_Hospital, "btn_zhiliao"},
                       {CObjectType_CityWall, "btn_chengfang"}};
  m_SpecialIconName = {{CObjectType_College, "building_button_5"},
                       {CObjectType_Barracks, "building_button_3"},
                       {CObjectType_Hospital, "building_button_4"},
                       {CObjectType_CityWall, "JZdata101100_2"}};
}

// A path without a button is skipped silently, so a renamed template child shows up as a button
// that does nothing.
void BuildTile::Bind(const char* path, void (BuildTile::*handler)()) {
  if (auto button = TsTools::FindChildCom<widgets::UIButton>(&transform(), path))
    button->onClick.Add(this, handler);
}

void BuildTile::Awake() {
  const engine::Transform& root = transform();
  m_BtnInfo = Child(root, "BtnNormal/BtnInfo");
  m_LabelInfo = TsTools::FindChildCom<widgets::UILabel>(&root, "BtnNormal/BtnInfo/Label");
  m_BtnNormal = Child(root, "BtnNormal");
  m_BtnEquip = Child(root, "BtnEquip");
  m_BtnLevelUp = Child(root, "BtnNormal/BtnLevelUp");
  m_LabelName = TsTools::FindChildCom<widgets::UILabel>(&root, "LabelName");
  Bind("BtnNormal/BtnInfo", &BuildTile::OnMessageClick);
  Bind("BtnNormal/BtnLevelUp", &BuildTile::OnLevelUpClick);
  Bind("BtnClose", &BuildTile::OnCloseClick);
  Bind("BtnEquip/BtnEquipAll", &BuildTile::OnEquipAllClick);
  Bind("BtnEquip/BtnArmor", &BuildTile::OnArmorClick);
  Bind("BtnEquip/BtnEquipLibrary", &BuildTile::OnEquipLibraryClick);
}

void BuildTile::OpenBuildTile(CSLGObject* object) {
  if (!object) return;
  if (auto open = Instance()) {
    // The same building is the one at the same position: two buildings of one kind and level
    // share an id, never a position.
    const CBuilding* building = object->Building();
    // For an object without a building only the object comparison can match; any other tap
    // replaces the ring.
    if (open->m_CSLGOjbect.Get() == object || (building && open->m_positionID == building->m_positionID))
      return;
    // Closing before the new ring is created empties the slot, which is filled again at the end of
    // this function.
    open->OnCloseClick();
  }
  auto ui = UIManager::Instance();
  engine::Transform* center = ui && ui->m_anchorCenter ? &ui->m_anchorCenter->transform() : nullptr;
  auto tile = GlobalData::AddByName<BuildTile>("BuildTile", center);
  if (!tile) return;
  auto camera = engine::Camera::main();
  auto uiCamera = ui ? ui->UiCamera() : engine::Ref<widgets::UICamera>();
  // The size checks guard the divisions below. Without a camera or a screen size the ring still
  // opens, at the place its template gives it.
  if (camera && uiCamera && engine::Screen::width() > 0 && engine::Screen::height() > 0) {
    glm::vec3 point = camera->WorldToScreenPoint(object->transform().position());
    // Converts pixels of the scene camera to the 0 to 1 range that the UI camera expects: x 480 on
    // a screen 1920 wide becomes 0.25. The depth is dropped afterwards by setting z to 0.
    point.x /= static_cast<float>(engine::Screen::width());
    point.y /= static_cast<float>(engine::Screen::height());
    const glm::vec3 world = uiCamera->ViewportToWorldPoint(point);
    tile->transform().SetPosition(glm::vec3(world.x, world.y, 0.0f));
  }
  tile->InitBuildTile(object);
  Instance() = tile;
}

int BuildTile::BuildingStateNow() const {
  const CBuilding* building = m_CSLGOjbect ? m_CSLGOjbect->Building() : nullptr;
  return building ? building->GetBuildingState() : 0;
}

void BuildTile::InitBuildTile(CSLGObject* object) {
  InitBuildInfoDic();
  m_CSLGOjbect = engine::Ref<CSLGObject>(object);
  if (!object) return;
  const CObjectType kind = object->ObjectType();
  const auto icon = m_SpecialIconFile.find(kind);
  const auto text = m_SpecialIconName.find(kind);
  if (m_BtnInfo)
    if (auto sprite = m_BtnInfo->GetComponent<widgets::UISprite>())
      sprite->SetSpriteName(icon != m_SpecialIconFile.end() ? icon->second : kDefaultIcon);
  if (m_LabelInfo)
    m_LabelInfo->SetText(
        LanguageString::GetLang(text != m_SpecialIconName.end() ? text->second : kDefaultText));
  // Exactly one of the two groups is shown. The level-up button is a child of the ordinary group,
  // so the forging plant's ring hides it as well.
  if (m_BtnNormal) m_BtnNormal->SetActive(kind != CObjectType_ForgingPlant);
  if (m_BtnEquip) m_BtnEquip->SetActive(kind == CObjectType_ForgingPlant);

  const CBuilding* building = object->Building();
  // An object without a building gets an empty record and position -1, so the code below needs no
  // further null checks on the building.
  const response::UserBuilding record = building ? building->m_userBuilding : response::UserBuilding();
  m_positionID = building ? building->m_positionID : -1;
  m_BuildId = record.itemid();
  if (m_LabelName)
    if (const auto des = TableTool<BuildingDesData>::GetTableDataRow(TableType::BuildingDesData,
                                                                     BuildingId::DesIdOf(m_BuildId)))
      m_LabelName->SetText(LanguageString::GetLang(des->name));
  if (!m_BtnLevelUp) return;
  auto button = m_BtnLevelUp->GetComponent<widgets::UIButton>();
  auto label = TsTools::FindChildCom<widgets::UILabel>(&m_BtnLevelUp->transform(), "Label");
  const bool belowTop = record.level() < BuildingDataExtend::MaxLevel;
  if (button) button->SetIsEnabled(belowTop);
  if (label) label->SetText(LanguageString::GetLang(belowTop ? "building_button_2" : "ui_building_maxlevel"));
  auto sprite = m_BtnLevelUp->GetComponent<widgets::UISprite>();
  // Runs after the level texts on purpose: while the building works, the speed-up text replaces
  // whichever of them was just set. The sprite is written in both cases.
  if (Working(record.state())) {
    if (label) label->SetText(LanguageString::GetLang("button_speed"));
    if (sprite) sprite->SetSpriteName("btn_jiasu");
  } else if (sprite) {
    sprite->SetSpriteName("btn_shengji");
  }
}

// The action runs while the ring and its object reference still exist; the ring closes afterwards
// even when the kind has no registered action.
void BuildTile::OnMessageClick() {
  if (m_CSLGOjbect) {
    const auto action = m_BuildInfoDic.find(m_CSLGOjbect->ObjectType());
    if (action != m_BuildInfoDic.end() && action->second) action->second(m_CSLGOjbect.Get());
  }
  OnCloseClick();
}

std::shared_ptr<QueueItem> BuildTile::getQueueItem() const {
  const CBuilding* building = m_CSLGOjbect ? m_CSLGOjbect->Building() : nullptr;
  if (!building) return nullptr;
  const int id = building->m_buildID;
  // A construction or upgrade queue carries the id of the level being reached. Of two buildings
  // of one kind and level at work, the queue that ends with this building's record is its own.
  std::shared_ptr<QueueItem> first;
  // With building id 105, queues for 105 and 106 are candidates. An equal finish time settles it
  // at once; otherwise the first candidate is returned, or null when there is none.
  for (const auto& item : QueueListManage::GetQueueList(PROCESS_TYPE::PROCESS_TYPE_UpgradeBuilding)) {
    const auto* queue = item ? item->UserQueue() : nullptr;
    if (!queue || (queue->itemid() != id && queue->itemid() != id + 1)) continue;
    if (queue->finishtime() == building->m_userBuilding.finishtime()) return item;
    if (!first) first = item;
  }
  return first;
}

void BuildTile::OnLevelUpClick() {
  const CBuilding* building = m_CSLGOjbect ? m_CSLGOjbect->Building() : nullptr;
  if (!building) return;
  // A working building never reaches the upgrade window. If its queue is found, the speed-up
  // window opens and this handler leaves the ring open; if not, the click acts like the detail
  // button, which closes the ring.
  if (Working(BuildingStateNow())) {
    if (auto queue = getQueueItem())
      ViewSpeedUp::ShowSpeedUp(*queue->UserQueue());
    else
      OnMessageClick();
    return;
  }
  BuildTempData data;
  data.m_posID = building->m_positionID;
  data.m_buildID = building->m_buildID + 1;
  data.m_cObjectType = m_CSLGOjbect->ObjectType();
  // The check uses the id of the next level, already raised by one. At the limit nothing opens and
  // the ring stays.
  if (BuildingId::LevelIndexOf(data.m_buildID) >= BuildingDataExtend::MaxLevel) return;
  UpdateBuilding::ShowUpdateBuilding(data, nullptr, nullptr, false);
  OnCloseClick();
}

void BuildTile::OnEquipAllClick() {
  UIManager::AddRedHudText("LS_003");
  OnCloseClick();
}

void BuildTile::OnArmorClick() {
  UIManager::AddRedHudText("LS_003");
  OnCloseClick();
}

void BuildTile::OnEquipLibraryClick() {
  UIManager::AddRedHudText("LS_003");
  OnCloseClick();
}

void BuildTile::OnCloseClick() {
  // The slot is emptied only if it still holds this ring, so a late close of an older ring cannot
  // drop a newer one. The destroyed check below lets a repeated call pass without a second
  // Destroy.
  if (Instance().Get() == this) Instance().Reset();
  m_BuildId = 0;
  m_positionID = -1;
  if (!gameObject().IsDestroyed()) engine::Object::Destroy(engine::Ref<engine::Object>(&gameObject()));
}

// ---- the tap ----

bool BuildingShow::IsTappable(CObjectType kind) {
  // The middle test covers every kind numbered from Citadel to Altar, so the enum order matters: a
  // kind added between them becomes tappable and gets a ring by default.
  return kind == CObjectType_Arena || kind == CObjectType_Tile ||
         (kind >= CObjectType_Citadel && kind <= CObjectType_Altar) || kind == CObjectType_SoldiersCave ||
         kind == CObjectType_Battle;
}

void BuildingShow::OnClickedBuilding(engine::GameObject& sceneObject) {
  if (auto object = sceneObject.GetComponent<CSLGObject>()) {
    const CObjectType kind = object->ObjectType();
    // Must stay ahead of the switch, whose default case would otherwise open a ring for kinds that
    // take no tap.
    if (!IsTappable(kind)) return;
    switch (kind) {
      case CObjectType_SoldiersCave:
        if (const auto& shelter = ProgressServices::Current().ShowViewHiddenArmyHole) shelter();
        break;
      case CObjectType_Tile: CreateBuildingView::ShowUpgradeView(object.Get()); break;
      case CObjectType_Battle: UIManager::AddRedHudText("ui_tip_003"); break;
      default: BuildTile::OpenBuildTile(object.Get()); break;
    }
    return;
  }
  // Reached only by scene objects without a CSLGObject. The zombie marker goes first, and a true
  // result ends the tap; otherwise the campaign hook receives the parent, so an object without a
  // parent does nothing.
  if (const auto& comingZ = Current().ClickComingZ; comingZ && comingZ(sceneObject)) return;
  if (engine::Transform* parent = sceneObject.transform().parent())
    if (const auto& campaign = Current().ShowCampaign) campaign(*parent);
}

/*
 * Describes an unoccupied map cell and offers to move the city there or to camp on it. Init reads
 * the cell's terrain first and then the decoration over it, which may replace the name and the
 * button state that the terrain gave. It also notes whether the cell is jungle, and
 * TransferOnClick uses that later to decide about the shield. Both actions pass copied values to
 * their callbacks, so those do not rely on this window once it is closed.
 */
#include "world/ViewEmptySpace.h"

#include <string>

#include "core/GlobalData.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "march/CMarchManage.h"
#include "march/EmMarch.h"
#include "march/MapManager.h"
#include "march/ViewMarchTroops.h"
#include "player/CItemManage.h"
#include "player/CUserStateManage.h"
#include "player/RoleInfo.h"
#include "player/ViewUseItemOption.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"
#include "world/TileCal45.h"
#include "world/TileData.h"

namespace {

constexpr float kRemoveTime = 5.0f;

// Takes the plain transforms; for these the compiler prefers it to the template below, which
// serves the widgets. Both ignore a null reference, so an absent layout object needs no check by
// the caller.
void SetActive(const engine::Ref<engine::Transform>& object, bool active) {
  if (object) object->gameObject().SetActive(active);
}
template <class W>
void SetActive(const engine::Ref<W>& widget, bool active) {
  if (widget) widget->gameObject().SetActive(active);
}

}  // namespace

void ViewEmptySpace::ShowViewEmptySpace(const world::PointInfo& point) {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  if (auto window = registry->ShowUINodes<ViewEmptySpace>(UIMANAGE_MUTEX::UIMANAGE_ViewEmptySpace,
                                                          ui ? ui->CenterAnchor() : nullptr, kRemoveTime))
    window->Init(point);
}

void ViewEmptySpace::CloseViewEmptySpace() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewEmptySpace, kRemoveTime);
}

// The default also covers names that are no terrain, so the caller always gets a usable key.
const char* ViewEmptySpace::TerrainNameKey(const std::string& typeName) {
  switch (ParseTileType(typeName)) {
    case ETileType::Desert: return "DDTres_013";
    case ETileType::Snow: return "DDTres_008";
    case ETileType::Grass: return "DDTres_012";
    case ETileType::Lake: return "DDTres_010";
    default: return "DDTres_006";
  }
}

void ViewEmptySpace::Awake() {
  ViewWorldPointBase::Awake();
  const engine::Transform* root = &transform();
  m_KingNameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/KingNameLabel");
  m_DesLabel = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/DesLabel");
  m_typeRoot = transform().Find("Type");
  m_transferBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Type/TransferBtn");
  m_occupyBtn = TsTools::FindChildCom<widgets::UIButton>(root, "Type/OccupyBtn");
  MapIcon = TsTools::FindChildCom<widgets::UITexture>(root, "InfoPanel/Container/Texture");
  MapSurIcon = TsTools::FindChildCom<widgets::UITexture>(root, "InfoPanel/Container/TextureSur");
  MapIconBg = TsTools::FindChildCom<widgets::UITexture>(root, "InfoPanel/Container/TextureBG");
  MapIconRoot = transform().Find("InfoPanel/Container");
  if (m_transferBtn) m_transferBtn->onClick.Add(this, &ViewEmptySpace::TransferOnClick);
  if (m_occupyBtn) m_occupyBtn->onClick.Add(this, &ViewEmptySpace::OccupyOnClick);
}

// The two buttons appear and vanish together: ground that bars a city bars a camp as well.
void ViewEmptySpace::ShowButtons(bool show) {
  SetActive(m_transferBtn, show);
  SetActive(m_occupyBtn, show);
}

void ViewEmptySpace::Init(const world::PointInfo& point) {
  ViewWorldPointBase::Init(point);
  // Cleared before any early return, because a flag left from an earlier cell would make a later
  // transfer ask to break the shield.
  _isJungle = false;
  if (m_KingNameLabel) m_KingNameLabel->SetText("");
  if (m_DesLabel) m_DesLabel->SetText("");
  auto cal = TileCal45::Instance();
  // Without the tile data the description stays empty and the name and buttons are left alone.
  if (!cal) return;
  const XY xy(point.x(), point.y());
  const TileParams base = cal->GetSource(xy);
  std::string nameKey = TerrainNameKey(base.Type);
  if (base.Type.empty()) {
    // A cell without terrain keeps the container visible but hides the terrain picture inside it.
    SetActive(MapIconRoot, true);
    SetActive(MapIcon, false);
  } else {
    bool known = false;
    const ETileType type = ParseTileType(base.Type, &known);
    // Only these four terrains have a picture. The known flag keeps a text that names no type from
    // being taken for one.
    const bool picture = known && (type == ETileType::Desert || type == ETileType::Snow ||
                                   type == ETileType::Grass || type == ETileType::Lake);
    SetActive(MapIconRoot, picture);
    SetActive(MapIcon, picture);
    ShowButtons(!(known && type == ETileType::Lake));  // no city and no camp on a lake
  }
  // Evaluated after the terrain on purpose, since a rock overrides what was decided above.
  const TileParams sur = cal->GetAreaSurSource(xy);
  bool surKnown = false;
  const ETileType surType = ParseTileType(sur.Type, &surKnown);
  SetActive(MapSurIcon, !sur.Image.empty());
  if (surKnown && surType == ETileType::Rock) {
    // These two rocks block the cell: the pictures and both buttons go, and the name and
    // description say so. Any other rock makes the cell jungle and turns the buttons on again,
    // even where the terrain had turned them off.
    if (sur.Image == "WM_Floor_Rock_2" || sur.Image == "WM_Floor_Rock_3") {
      SetActive(MapIconRoot, false);
      ShowButtons(false);
      if (m_DesLabel) m_DesLabel->SetText(LanguageString::GetLang("world_tile_002"));
      nameKey = "world_tile_001";
    } else {
      if (m_DesLabel) m_DesLabel->SetText(LanguageString::GetLang("world_tile_004"));
      ShowButtons(true);
      _isJungle = true;
      nameKey = "world_tile_003";
    }
  }
  // Set once at the end, when terrain and decoration have both had their say over the key.
  if (m_nameLabel) m_nameLabel->SetText(LanguageString::GetLang(nameKey));
  SetActive(m_resIcon, false);
}

void ViewEmptySpace::TransferOnClick() {
  // The city cannot move while a march is on its way out or back. Only these two states are
  // checked here.
  if (!CMarchManage::GetMarchInfo(EmMarchState::MARCHING).empty() ||
      !CMarchManage::GetMarchInfo(EmMarchState::RETURNING).empty()) {
    ViewSureOption::ShowSureOption({}, LanguageString::GetLang("TS_tip_021"));
    return;
  }
  // A wanted server of -1 means that the move stays within the own kingdom. The choice decides the
  // item, the k of the target and whether the item can be bought on the spot.
  const bool otherKingdom = GlobalData::WantToServer() != -1;
  const int itemId = otherKingdom ? kOtherKingdomTeleport : kOwnKingdomTeleport;
  const auto item = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, itemId);
  const auto price = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, itemId);
  const int owned = CItemManage::GetItemCount(itemId);
  const auto& role = GlobalData::RoleData();
  common::Position target;
  target.set_k(otherKingdom ? GlobalData::WantToServer() : (role ? role->ServerLine : 0));
  target.set_x(m_pointInfo.x());
  target.set_y(m_pointInfo.y());
  const StateData* shield = CUserStateManage::GetState(kShieldState);
  // True only for a jungle cell and a shield with time left. The order matters: the state pointer
  // and its user state are tested before the end time is read.
  const bool breakShield = _isJungle && shield && shield->UserState() &&
                           CUserStateManage::ShieldLeftTime(shield->UserState()->endtime()) > 0;
  // Without the item's table row nothing can be used. A move to another kingdom then gives a
  // notice and closes; one within the kingdom leaves the window open.
  if (!item) {
    if (otherKingdom) {
      if (auto ui = UIManager::Instance())
        ui->AddHudText("[ff0000]" + LanguageString::String("XX_018") + "[-]");
      Close();
    }
    return;
  }
  const ItemClientData row = *item;
  // Builds a request without sending it: use(false) spends an owned item, use(true) buys one.
  // Everything is captured by value, and the address passed on is that of the closure's own
  // target, which lasts as long as the closure.
  auto use = [row, target, breakShield](bool buy) {
    return
        [row, target, breakShield, buy] { CItemManage::SendUseSpecialItem(row, buy, &target, breakShield); };
  };
  // Within the kingdom the player confirms first and may use or buy; a missing price row counts as
  // price 0.
  if (!otherKingdom) {
    const std::string text = LanguageString::GetLang("DJdes_chuansong2") + "\n\n[00B5FF]" +
                             (m_CoordLabel ? m_CoordLabel->text() : std::string()) + "[-]";
    ViewUseItemOption::ShowSureOption(item, owned, price ? price->price_shop : 0, use(false), use(true), text,
                                      LanguageString::GetLang("DDT_ui_000"));
  } else if (owned <= 0) {
    // For another kingdom no purchase is offered, so owning none ends in a notice.
    if (auto ui = UIManager::Instance())
      ui->AddHudText("[ff0000]" + LanguageString::String("XX_018") + "[-]");
  } else {
    // The first call builds the request, the second sends it at once, without a confirmation.
    use(false)();
  }
  Close();
}

void ViewEmptySpace::OccupyOnClick() {
  if (CMarchManage::IsMarchUpperLimit()) {
    ViewSureOption::ShowSureOption([] {}, [] {}, LanguageString::GetLang("TS_tip_011"));
    return;
  }
  auto window = ViewMarchTroops::ShowMarchTroops(EmCropsType::ENCAMP, m_pointInfo.x(), m_pointInfo.y());
  if (window) {
    // Copied so that the callback keeps the cell chosen now, even if this window is closed or
    // filled for another cell before the troops leave.
    const int x = m_pointInfo.x(), y = m_pointInfo.y();
    window->onClickMarch = [x, y](const std::vector<common::ArmyInfo>& armys, const std::vector<int>& heros,
                                  float) {
      common::Position position;
      position.set_x(x);
      position.set_y(y);
      MapManager::DispatchTroops(EmCropsType::ENCAMP, &position, armys, heros, -1, 0, nullptr);
    };
  }
  Close();
}

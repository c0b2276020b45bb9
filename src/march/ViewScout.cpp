/*
 * Prices and times a scout march to one kept target, then sends it. ShowViewScout stores the
 * target in the client state, RefreshUI derives cost and march time from it, and ScoutOnClick
 * compares the silver with that same cost before it dispatches. RefreshUI therefore has to run for
 * a new target before the button is used. The shield is tested both on opening and on sending.
 */
#include "march/ViewScout.h"

#include <cmath>
#include <optional>
#include <string>

#include "city/CScienceCell.h"
#include "city/CScienceManage.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "core/TimeUtil.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/TableTool.h"
#include "march/EmCropsType.h"
#include "march/MapManager.h"
#include "net/proto/common.pb.h"
#include "net/records/WorldPointExt.h"
#include "player/BackpackerPanel.h"
#include "player/BufferType.h"
#include "player/CUserStateManage.h"
#include "player/ProductBufferManage.h"
#include "player/RoleInfo.h"
#include "player/UseDiamondOption.h"
#include "quest/MissionGuideManage.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

constexpr float kRemoveTime = 5.0f;

// Lives in the client state because the static ShowViewScout stores the target before there is a
// window to hold it.
struct ScoutTarget {
  std::optional<world::PointInfo> point;
};

bool Shielded(const world::PointInfo& point) {
  return CUserStateManage::ShieldLeftTime(point.shieldtime()) > 0;
}

// The empty first argument means no action is attached to the notice; the caller picks only the
// language key of its button.
void ShieldNotice(const char* button) {
  ViewSureOption::ShowSureOption({}, LanguageString::GetLang("TS_tip_000"),
                                 LanguageString::GetLang("TS_tip_003"), LanguageString::GetLang(button));
}

}  // namespace

std::optional<world::PointInfo>& ViewScout::m_pointInfo() {
  return ClientState<ScoutTarget>().point;
}

void ViewScout::ShowViewScout(const world::PointInfo& pointInfo) {
  // Stored before the shield test, so a shielded target also replaces the one kept earlier.
  m_pointInfo() = pointInfo;
  if (Shielded(pointInfo)) {
    ShieldNotice("Button_000");
    return;
  }
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  if (auto window = registry->ShowUINodes<ViewScout>(UIMANAGE_MUTEX::UIMANAGE_ViewScout,
                                                     ui ? ui->CenterAnchor() : nullptr, kRemoveTime))
    window->RefreshUI();  // a window shown again while active shows the new target
}

void ViewScout::CloseViewScout() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewScout, kRemoveTime);
}

void ViewScout::Awake() {
  const engine::Transform* root = &transform();
  m_positionLabel = TsTools::FindChildCom<widgets::UILabel>(root, "PositionLabel");
  m_timeLabel = TsTools::FindChildCom<widgets::UILabel>(root, "TimeLabel");
  m_scoutBtn = TsTools::FindChildCom<widgets::UIButton>(root, "ScoutBtn");
  m_costLabel = TsTools::FindChildCom<widgets::UILabel>(root, "ScoutBtn/CostLabel");
  if (m_scoutBtn) m_scoutBtn->onClick.Add(this, &ViewScout::ScoutOnClick);
}

void ViewScout::RefreshUI() {
  if (!m_pointInfo()) return;
  const world::PointInfo& target = *m_pointInfo();
  if (m_positionLabel) m_positionLabel->SetText(world::Line(target));
  // Each target's own cost: a level without a row costs the default, not the previous target's.
  cost = kDefaultCost;
  // The loop runs to the end, so if several rows of type 1 match the level, the last one sets the
  // cost.
  for (const auto& row : TableTool<ScoutData>::GetTableData(TableType::Scout))
    if (row && row->type == 1 && row->para == target.level()) cost = row->gold;
  if (m_costLabel) m_costLabel->SetText(std::to_string(cost));

  float factor = 1.0f;
  int64_t flat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::MARCH_SPEED, "", 0, factor, flat);
  // The factor divides the march time below, so zero or a negative value is replaced by 1, which
  // leaves the time unchanged.
  if (factor <= 0.0f) factor = 1.0f;
  const auto& role = GlobalData::RoleData();
  const int speed = Global::getIntConstantConfigParam("scout_speed");
  // Without role data the distance is measured from 0, 0.
  const int move = MapManager::GetMoveTime(role ? role->X : 0, role ? role->Y : 0, target.x(), target.y(),
                                           static_cast<float>(speed));
  // Rounded up to whole seconds: a move of 100 with a factor of 1.5 is 66.7 and shows as 67.
  const auto seconds = static_cast<int64_t>(std::ceil(static_cast<double>(move) / factor));
  if (m_timeLabel) m_timeLabel->SetText(TimeTransition::GetTime(seconds));
}

void ViewScout::ScoutOnClick() {
  const CScienceCell* science = CScienceManage::SearchScienceCell(kScoutScience);
  // A missing technology cell counts the same as level 0: the player is offered the way to the
  // research and no march is sent.
  if (!science || science->Level() == 0) {
    ViewSureOption::ShowSureOption(
        [] {
          MissionGuideManage::SearchUnLock(kScoutResearch);
          CloseViewScout();
        },
        LanguageString::GetLang("scout_004"), LanguageString::GetLang("scout_003"),
        LanguageString::GetLang("XJGL_ui_006"));
    return;
  }
  const auto& resource = GlobalData::Resource();
  if (!m_pointInfo()) return;
  // A copy, so the values used below don't depend on the shared target staying unchanged.
  const world::PointInfo target = *m_pointInfo();
  // Silver equal to the cost is enough. Missing resource data falls through to the branch for too
  // little silver.
  if (resource && resource->silver() >= cost) {
    // Tested again because the shield may have changed since the window opened; here the window
    // stays open behind the notice.
    if (Shielded(target)) {
      ShieldNotice("button_yes");
      return;
    }
    common::Position position;
    position.set_x(target.x());
    position.set_y(target.y());
    // The two empty lists are the soldiers and heroes, which a scout goes without.
    MapManager::DispatchTroops(EmCropsType::SCOUT, &position, {}, {}, -1, 0, nullptr);
    CloseViewScout();
    return;
  }
  CloseViewScout();
  // The callback captures nothing, so it doesn't depend on this window, which has just been
  // closed.
  UseDiamondOption().SilverNoEnough([] {
    BackpackerPanel::DefaultCategory() = 1;
    BackpackerPanel::ShowViewBackPack();
  });
}

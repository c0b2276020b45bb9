/*
 * Fills in a map point window and hands its point to the bookmark editor. Both Init overloads end
 * in m_pointInfo, which BookmarkOnClick later reads, so a point must have been set before the
 * button is of use. The editor is reached through a hook taking plain ints, and with no hook set
 * the click only closes the window.
 */
#include "world/ViewWorldPointBase.h"

#include <string>

#include "core/GlobalData.h"
#include "net/proto/common.pb.h"
#include "net/records/WorldPointExt.h"
#include "platform/engine/Debug.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "world/LoadBigMapInfo.h"
#include "world/WorldMapHooks.h"

namespace {

constexpr int kBookmarkAdd = 1;       // the editor's action ADD
constexpr int kBookmarkFavorite = 0;  // the label FAVORITE

// -1 means no kingdom was picked, so the player's own ServerLine is shown, or 0 while there is no
// role data.
int ShownKingdom() {
  if (GlobalData::WantToServer() != -1) return GlobalData::WantToServer();
  const auto& role = GlobalData::RoleData();
  return role ? role->ServerLine : 0;
}

}  // namespace

void ViewWorldPointBase::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  const engine::Transform* root = &transform();
  m_resIcon = TsTools::FindChildCom<widgets::UISprite>(root, "InfoPanel/ResIcon");
  m_nameLabel = TsTools::FindChildCom<widgets::UILabel>(root, "InfoPanel/NameLabel");
  m_CoordLabel = TsTools::FindChildCom<widgets::UILabel>(root, "MessageBtn/CoordLabel");
  _btnBookmark = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Bookmark");
  if (_btnBookmark) _btnBookmark->onClick.Add(this, &ViewWorldPointBase::BookmarkOnClick);
}

void ViewWorldPointBase::Init(const world::PointInfo& point) {
  m_pointInfo = point;
  if (m_CoordLabel)
    m_CoordLabel->SetText("K:" + std::to_string(ShownKingdom()) + " X:" + std::to_string(point.x()) +
                          " Y:" + std::to_string(point.y()));
}

void ViewWorldPointBase::Init(const std::shared_ptr<world::PlayerInfo>& player) {
  m_playerInfo = player;
  if (player) Init(player->point());
}

void ViewWorldPointBase::BookmarkOnClick() {
  Close();
  const auto& hook = WorldMapHooks::Current().ShowBookEditChose;
  if (!hook) return;
  std::string name;
  try {
    const auto& cells = GlobalData::loadBigMapInfo();
    // Desc can throw for some kinds of point. The name then stays empty and the editor still
    // opens, with the position alone.
    name = world::Desc(m_pointInfo,
                       [&cells](int32_t x, int32_t y) { return cells ? cells->GetTerrainAttrib(x, y) : 0; });
  } catch (const std::exception& e) {  // a point kind without a title
    engine::Debug::LogException(std::string("ViewWorldPointBase: ") + e.what());
  }
  common::Position position;
  // Takes k from the point, not from ShownKingdom as the coordinate label does.
  position.set_k(m_pointInfo.k());
  position.set_x(m_pointInfo.x());
  position.set_y(m_pointInfo.y());
  hook(kBookmarkAdd, name, position, kBookmarkFavorite);
}

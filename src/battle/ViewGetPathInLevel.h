// The drop sources of an item: the campaign stages its "drop_level" names, in a tab of normal
// stages and a tab of elite stages ("normal|normal,elite|elite"; "-1" or nothing for none), one
// link per stage; the message "YXui_016" for an item that drops nowhere. A child component of
// the trophy compose tips and of the medal window.
#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/GameObject.h"

class ItemClientData;
class ViewGetPathInLevelItem;
namespace widgets {
class UIGrid;
class UILabel;
class UIToggle;
}  // namespace widgets

class ViewGetPathInLevel : public engine::Behaviour {
 public:
  ViewGetPathInLevel() = default;
  ViewGetPathInLevel(const ViewGetPathInLevel& other) : engine::Behaviour(other) {}

  void Init(const std::shared_ptr<ItemClientData>& row);
  // Rebuilds both tabs from the item's "drop_level".
  void Refresh();
  // Fills tab type (0 normal, 1 elite) from its part of "drop_level".
  void UpdateDropLink(int type, std::string_view links);
  // A link made from the template below the grid, set up for the stage.
  void SpawnMapLink(int levelId, bool active, widgets::UIGrid& grid);

  engine::Ref<widgets::UIGrid> _tabNormal, _tabBoss;
  engine::Ref<widgets::UIToggle> _btnNormal, _btnBoss;
  engine::Ref<widgets::UILabel> _labTips;
  engine::Ref<ViewGetPathInLevelItem> _objViewGetPath;
  std::shared_ptr<ItemClientData> GoodData;

 protected:
  void Awake() override;

 private:
  // Both tab buttons shown in their own places, the normal one on, both lists emptied: an
  // item's tabs never keep what the item shown before left.
  void ResetTabs();
  // The list of a tab shows while its button is on; turning one on turns the other off.
  void OnTabChange(widgets::UIToggle& changed, widgets::UIToggle* other, widgets::UIGrid* page);
  glm::vec3 m_bossButtonPlace{0.0f};
};

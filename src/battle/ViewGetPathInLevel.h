// Where an item drops: a link per campaign stage of the item's drop list (normal stages, then
// boss stages), or the text of "YXui_016" when it lists none. A link hides the hero detail
// window and the trophy tips while the stage preview is open and shows them when it closes.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

class ItemClientData;
namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
}  // namespace widgets

// The campaign's stage preview, which the battle windows fill in; empty until then (a link then
// opens nothing and hides nothing).
struct StagePreviewHooks {
  static StagePreviewHooks& Current() { return ClientState<StagePreviewHooks>(); }
  // Opens the preview of the stage; onClose runs when the preview closes.
  std::function<void(int stageId, bool boss, std::function<void()> onClose)> ShowStagePreview;
};

// One stage link: "Lab_Stage" and the button on its root.
class ViewGetPathInLevelItem : public engine::Behaviour {
 public:
  ViewGetPathInLevelItem() = default;
  ViewGetPathInLevelItem(const ViewGetPathInLevelItem& other) : engine::Behaviour(other) {}

  void Init(int stageId, bool boss);
  void OnClickItem();

  int StageId = 0;
  bool IsBoss = false;
  engine::Ref<widgets::UILabel> _labStage;
  engine::Ref<widgets::UIButton> _btn;

 protected:
  void Awake() override;
};

// The list: "Normal/Grid" and "Boss/Grid" with the hidden template link "ViewGetPathInLevelItem",
// and "Lab_NoPath" for an item that drops nowhere.
class ViewGetPathInLevel : public engine::Behaviour {
 public:
  ViewGetPathInLevel() = default;
  ViewGetPathInLevel(const ViewGetPathInLevel& other) : engine::Behaviour(other) {}

  void Init(const std::shared_ptr<ItemClientData>& row);
  // "normal|normal,boss|boss": the stage ids of each list (parts that are not numbers left out).
  static std::pair<std::vector<int>, std::vector<int>> DropStages(const std::string& dropLevel);

  engine::Ref<engine::Transform> _tsNormal, _tsBoss;
  engine::Ref<widgets::UIGrid> _gridNormal, _gridBoss;
  engine::Ref<ViewGetPathInLevelItem> _item;
  engine::Ref<widgets::UILabel> _labNoPath;
  std::vector<engine::Ref<engine::Transform>> m_links;

 protected:
  void Awake() override;
};

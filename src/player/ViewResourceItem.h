// The strip of five resource rows under an action that costs resources: what the player owns
// against what the action needs, red rows with an add button where too little is owned, and the
// diamond price of everything missing. It also shows a plain resource record (the resources
// won by a stage). It sends nothing itself.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "net/proto/common.pb.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "player/MoneyCalculate.h"

class ViewResourceItem : public engine::Behaviour {
 public:
  ViewResourceItem() = default;
  ViewResourceItem(const ViewResourceItem& other) : engine::Behaviour(other) {}

  // Shows the needs against the player's resources; the diamond price of the shortfall (0 while
  // the widget is disabled).
  int64_t InitResourceAndDiamon(int64_t silver, int64_t food, int64_t wood, int64_t stone, int64_t ore);
  void InitResource(const common::UserResource& resource);
  // Opens the window for getting the resource of the clicked button's row, with the whole need.
  void AddOnClick(engine::GameObject& go);
  void GetUI();
  void ShowRpgResource();

  engine::Ref<widgets::UILabel> _food, _ore, _gold, _wood, _stone;
  std::vector<engine::Ref<engine::Transform>> addBtnList;
  std::vector<ItemSpeedType> typeList;
  engine::Ref<widgets::UIGrid> _grid;
  bool isValid = false;
  std::map<ItemSpeedType, int64_t> resNeedDic;
  std::shared_ptr<common::UserResource> _resource;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override { isValid = true; }
  void OnDisable() override { isValid = false; }
};

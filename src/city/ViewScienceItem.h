// One research category tile of the college: name, icon, the lock with what opens the
// category, and the mark shown while one of its technologies is being researched. A tap opens
// the category's tree.
#pragma once

#include <climits>
#include <memory>

#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets
class ScienceTypeClientData;

class ViewScienceItem : public engine::Behaviour {
 public:
  ViewScienceItem() = default;
  ViewScienceItem(const ViewScienceItem& other) : engine::Behaviour(other) {}

  void Init(std::shared_ptr<ScienceTypeClientData> p_scienceType);
  void Show(bool value);
  void InitData();
  void RefreshUI();
  void ScienceChange();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_itemBtn;      // on the tile
  engine::Ref<widgets::UILabel> m_nameLabel;     // "Lab_Name"
  engine::Ref<widgets::UISprite> m_icon;         // "Icon"
  engine::Ref<engine::Transform> m_lock;         // "Lock"
  engine::Ref<widgets::UILabel> m_upNeed;        // "Lock/UpNeed"
  engine::Ref<engine::Transform> m_researching;  // "Rearching"
  std::shared_ptr<ScienceTypeClientData> m_scienceType;
  int buildNeedLevel = INT_MAX;  // the number shown in the lock text
  bool isResearching = false;
  bool isLock = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ItemOnClick();
};

// The ring of actions around the tapped building of the home city: the building's name, a
// detail button that opens the building's own window, a level-up button that opens the upgrade
// window (or the speed-up window while the building works), the forging plant's own buttons and
// a close control. At most one ring exists; it is made from its template and destroyed, never
// kept, when it closes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "city/CObjectType.h"
#include "city/CSLGObject.h"
#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

class QueueItem;
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

// What a tap or a ring button does with the tapped object.
using ClickBuildingHandler = std::function<void(CSLGObject*)>;

class BuildTile : public PopupPanel {
 public:
  BuildTile();
  BuildTile(const BuildTile& other);

  // The open ring, or absent.
  static engine::Ref<BuildTile>& Instance() { return ClientState<InstanceSlot>().instance; }
  // The detail action of each kind whose window lives in another part of the client: each part
  // registers the show operation of its building windows here.
  static std::map<CObjectType, ClickBuildingHandler>& DetailActions() {
    return ClientState<InstanceSlot>().details;
  }

  // Keeps the ring open for the building it shows; else replaces any open ring with a new one
  // over the tapped building.
  static void OpenBuildTile(CSLGObject* object);
  // Closes the open ring, if there is one.
  static void CloseBuildTile() {
    if (auto tile = Instance()) tile->OnCloseClick();
  }

  // Sets the ring up for a building: maps, detail button, groups, name and level-up button.
  void InitBuildTile(CSLGObject* object);
  void OnMessageClick();
  void OnLevelUpClick();
  void OnCloseClick();
  void OnEquipAllClick();
  void OnArmorClick();
  void OnEquipLibraryClick();
  // The building queue of the ring's building, or null.
  std::shared_ptr<QueueItem> getQueueItem() const;

  CSLGObject* Object() const { return m_CSLGOjbect.Get(); }

  engine::Ref<engine::GameObject> m_BtnInfo;     // "BtnNormal/BtnInfo": the detail button
  engine::Ref<widgets::UILabel> m_LabelInfo;     // "BtnNormal/BtnInfo/Label"
  engine::Ref<engine::GameObject> m_BtnNormal;   // "BtnNormal": the ordinary group
  engine::Ref<engine::GameObject> m_BtnEquip;    // "BtnEquip": the forging plant's group
  engine::Ref<engine::GameObject> m_BtnLevelUp;  // "BtnNormal/BtnLevelUp", its text the child "Label"
  engine::Ref<widgets::UILabel> m_LabelName;     // "LabelName"
  int m_BuildId = 0;                             // the ring's building id; 0 once closed
  engine::Ref<CSLGObject> m_CSLGOjbect;          // the tapped object (absent once destroyed)
  std::map<CObjectType, ClickBuildingHandler> m_BuildInfoDic;
  std::map<CObjectType, std::string> m_SpecialIconFile;
  std::map<CObjectType, std::string> m_SpecialIconName;

 protected:
  void Awake() override;

 private:
  struct InstanceSlot {
    engine::Ref<BuildTile> instance;
    std::map<CObjectType, ClickBuildingHandler> details;
  };
  void InitBuildInfoDic();
  // The state of the ring's building (its record's), 0 without one.
  int BuildingStateNow() const;
  void Bind(const char* path, void (BuildTile::*handler)());

  int m_positionID = -1;  // the position of the ring's building: a tap is resolved by position
};

// What a tap on the home city does: the create-building list for an empty position, the shelter
// window, a refusal for a battle object, or the ring for any other building; a tap on an object
// without a kind reaches the zombie-attack marker or a locked area's marker.
class BuildingShow {
 public:
  BuildingShow() = delete;

  // The kinds a tap acts on.
  static bool IsTappable(CObjectType kind);
  // The scene driver's tap on a building's scene object, after its highlight.
  static void OnClickedBuilding(engine::GameObject& sceneObject);

  // What a tap reaches in other parts of the client, each filled by its owner (empty: nothing);
  // the shelter window is the queue bars' hook (ProgressServices::ShowViewHiddenArmyHole).
  struct Services {
    std::function<bool(engine::GameObject&)> ClickComingZ;  // the zombie marker's click; false: none here
    std::function<bool(engine::Transform&)> ShowCampaign;   // a city area below the parent; false: none
  };
  static Services& Current() { return ClientState<Services>(); }
};

// One technology tile: icon, name, level bar, the lock, next-level-blocked, researching and
// max-level marks, and (in the research tree) the lines to the technologies it leads to. It
// follows research changes while shown; a tap opens the technology's detail.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "city/ScienceTempData.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UILabel;
class UISlider;
class UISprite;
}  // namespace widgets
class CScienceCell;

class ScienceItemBase : public engine::Behaviour {
 public:
  ScienceItemBase() = default;
  ScienceItemBase(const ScienceItemBase& other)
      : engine::Behaviour(other), isShowNextScience(other.isShowNextScience) {}

  // Keeps the record and the player's cell of its technology.
  void Init(std::shared_ptr<ScienceTempData> p_scienceUseData);
  virtual void RefreshUI();
  // The research store changed: takes the player's level of the technology, then redraws.
  void ScienceChange();
  // Whether the player meets every research row of the text (ids joined by ","); true when empty.
  static bool PreScienceIsEnableUp(const std::string& text);
  // The length of a horizontal line over d columns, and of the first leg of a line over d rows.
  int CalculateWidth(int d) const;
  int CalculateHeight(int d) const;

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UISprite> m_icon;                   // "Icon"
  engine::Ref<widgets::UILabel> m_nameLabel;               // "Lab_Name"
  engine::Ref<engine::Transform> m_lock;                   // "Lock"
  engine::Ref<widgets::UISlider> m_levelSlider;            // "LevelSlider"
  engine::Ref<widgets::UILabel> m_levelLabel;              // "LevelSlider/Level_Lab"
  engine::Ref<engine::Transform> m_enableUp;               // "EnableUp"
  engine::Ref<widgets::UIButton> m_itemBtn;                // on the tile
  engine::Ref<engine::Transform> m_researching;            // "Rearching"
  engine::Ref<engine::Transform> m_maxBG;                  // "MaxBG"
  engine::Ref<engine::Transform> anchorCenter;             // "Center": where every line starts
  engine::Ref<widgets::UISprite> line;                     // "Line": template of one segment
  std::vector<engine::Ref<engine::Transform>> lineTRList;  // every segment made
  std::map<int, std::vector<engine::Ref<engine::Transform>>> lineListDic;  // segments by line
  std::shared_ptr<ScienceTempData> m_scienceTempData;
  CScienceCell* cScienceCell = nullptr;  // the player's record of the technology, or none
  bool isShowNextScience = false;        // set in the template: this tile draws lines
  bool isCreateNextScience = false;      // its lines have been drawn
  bool isResearching = false;
  int width1To2 = 90, width2To4 = 180, height1To2 = 116, height2To3 = 116, height2To2 = 232;
  int currentIndex = 0;  // the line being drawn

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PreConditionIsEnableUp();
  void ItemOnClick();
  void AttachmentNextScience();
  void CreateLineToNext(int selfRow, int selfCol, int nextRow, int nextCol, int index);
  engine::Ref<engine::Transform> GetAnchor();
  engine::Ref<engine::Transform> CloneLine(const engine::Ref<engine::Transform>& parent, int length);
  void Turn(const engine::Ref<engine::Transform>& segment, float angle);
  static void Show(const engine::Ref<engine::Transform>& mark, bool shown);
};

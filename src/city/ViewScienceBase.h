// The category window (71): one research category's technologies drawn as a tree of rows of up
// to seven tiles, joined by lines to the technologies they lead to. Leaving it returns to the
// college; reopening the same category keeps its scroll position.
#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "city/ScienceTempData.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIGrid;
class UILabel;
class UIProgressBar;
}  // namespace widgets
class ScienceTypeClientData;

class ViewScienceBase : public PopupPanel {
 public:
  static constexpr int kColumns = 7;  // the tree's columns, 1 to 7

  ViewScienceBase() = default;
  ViewScienceBase(const ViewScienceBase& other) : PopupPanel(other) {}

  // Stores the category and shows window 71.
  static void ShowScienceCategoryPanel(std::shared_ptr<ScienceTypeClientData> scienceTypeData);
  // Hides window 71.
  static void CloseView();

  static engine::Ref<widgets::UIProgressBar>& m_ScrollBar();  // "Middle/ScrollBar"
  static std::shared_ptr<ScienceTypeClientData>& m_scienceTypeData();
  static int& m_lastScienceType();  // the category shown when the window last closed
  static float& scrollBarValue();   // the scroll position saved on leaving the window

  // Whether a place lies inside the tree's grid: a row from 1 on and a column from 1 to 7.
  static bool InGrid(const std::pair<int, int>& place);

  // The close button: hides the window, saves its scroll position and shows the college again.
  void Close() override;
  // One record per technology of the category, from its first row in table order.
  void Init(std::shared_ptr<ScienceTypeClientData> category);
  virtual void InitData() = 0;
  virtual void RefreshUI();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_titleLabel;  // "Top/TitleLabel"
  engine::Ref<engine::Transform> m_gridTr;     // "Middle/ScrollView/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<engine::Transform> m_scienceParent;  // the grid's first child: template of a row
  engine::Ref<engine::Transform> m_scienceCopy;    // "Middle/ScienceItem": template of a tile
  std::vector<std::shared_ptr<ScienceTempData>> m_scienceTempDataList;
  std::vector<engine::Ref<engine::Transform>> m_itemList;  // the rows made
  // The local positions of columns 1 to 7 in a row.
  std::array<glm::vec3, kColumns> posArr{glm::vec3{-270, 0, 0}, glm::vec3{-180, 0, 0}, glm::vec3{-90, 0, 0},
                                         glm::vec3{0, 0, 0},    glm::vec3{90, 0, 0},   glm::vec3{180, 0, 0},
                                         glm::vec3{270, 0, 0}};

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

class ViewScienceCategoryPanel : public ViewScienceBase {
 public:
  ViewScienceCategoryPanel() = default;
  ViewScienceCategoryPanel(const ViewScienceCategoryPanel& other) : ViewScienceBase(other) {}

  static engine::Ref<ViewScienceCategoryPanel>& Instance();  // the window while it exists

  // Opens the detail of a technology; closing the detail shows this window again.
  static void ShowScienceInfoPanel(std::shared_ptr<ScienceTempData> p_scienceTempData);
  // Shows window 71 with the stored category.
  static void ShowScienceCategoryPanel();

  void InitData() override {}

 protected:
  void Awake() override;
  void OnDestroy() override;
};

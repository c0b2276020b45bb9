// The log list window of developer builds: while active, each engine log line becomes a cell
// of its grid; the clear button removes every cell, and the open button hides the list on each
// press, showing it again on the fourth.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIScrollView.h"

class LogCollection : public engine::Behaviour {
 public:
  static constexpr const char* kCellLabel = "Lab_Text";
  static constexpr int kPressesToShow = 4;

  // One cell (a copy of m_cloneItem under the grid, its label the message), then the grid is
  // laid out again.
  void AddLog(const std::string& message);
  // The clear button: every cell destroyed.
  void OnClickClear();
  // The open button: hides the list; the fourth press resets the count and shows the scroll
  // view and m_showTr.
  void OnClickOpen();

  std::vector<engine::Ref<engine::Transform>> m_itemList;  // the cells made
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<engine::Transform> m_cloneItem;  // the cell template, with its label "Lab_Text"
  engine::Ref<widgets::UIScrollView> m_scrollView;
  engine::Ref<engine::Transform> m_showTr;
  engine::Ref<engine::GameObject> m_btnClear;  // template: the clear button
  engine::Ref<engine::GameObject> m_btnOpen;   // template: the open button
  int index_ = 0;                              // presses of the open button
  bool isOpen = false;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowList(bool show);
  void ClickedClear(engine::GameObject&) { OnClickClear(); }
  void ClickedOpen(engine::GameObject&) { OnClickOpen(); }

  int m_listener = 0;  // the log listener while enabled
};

// The research detail window (72): one technology's tile, its buff now and what the next level
// adds, its description, and the research button that leads to the research upgrade window (or
// the max-level mark at the highest level).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "city/ScienceTempData.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UIGrid;
class UILabel;
}  // namespace widgets
class ScienceItemBase;

class ViewScienceInfo : public PopupPanel {
 public:
  using Action = std::function<void()>;

  ViewScienceInfo() = default;
  ViewScienceInfo(const ViewScienceInfo& other) : PopupPanel(other) {}

  static std::shared_ptr<ScienceTempData>& m_scienceTempData();  // the technology shown
  static Action& CloseCallBack();  // raised when the window is closed; kept until the next show

  // Stores the record, shows window 72, then stores the close callback (may be none).
  static void ShowScienceInfo(std::shared_ptr<ScienceTempData> p_scienceUseData, Action p_CloseCallBack);
  static void CloseView();

  void InfoOnClick();
  void ResearchOnClick();
  // The research upgrade window sent its request / was closed.
  static void UpScienceCallBack();
  static void CloseUpScienceCallBack();

  // The close button: the window closes, then CloseCallBack runs when set.
  void Close() override;
  void RefreshUI();

  engine::Ref<engine::Transform> tr;
  engine::Ref<ScienceItemBase> m_scienceItemBase;  // "ScienceItem"
  engine::Ref<widgets::UIButton> m_infoBtn;        // "BuildInfoBtn"
  engine::Ref<widgets::UIGrid> m_grid;             // "Grid"
  engine::Ref<widgets::UILabel> m_des1Label;       // "Grid/Des1Label": the buff now
  engine::Ref<widgets::UILabel> m_des2Label;       // "Grid/Des2Label": what the next level adds
  engine::Ref<widgets::UILabel> m_des3Label;       // "Des3Label": the description
  engine::Ref<widgets::UIButton> m_researchBtn;    // "ResearchBtn"
  engine::Ref<engine::Transform> m_maxLevel;       // "MaxLevel"
  std::string addSplit = "+";                      // sign of a buff that adds
  std::string subSplit;                            // sign of a buff that subtracts

 protected:
  void Awake() override;
  void OnEnable() override;
};

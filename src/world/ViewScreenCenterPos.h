// The kingdom map's centre-coordinate HUD (window 67): the map point at the screen centre, an
// arrow and the distance to the player's own city, the kingdom, X and Y fields typed on the number
// pad with the jump there, the way back home, and the bookmark list's button.
#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <utility>

#include "core/KeptText.h"
#include "ui/PopupPanel.h"
#include "world/XY.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class ViewScreenCenterPos : public PopupPanel {
 public:
  static constexpr int kMaxK = 999;
  static constexpr int kMaxX = 511;
  static constexpr int kMaxY = 1023;
  static constexpr int offsetX = 8;  // half-extents of the box around the own city without arrow
  static constexpr int offsetY = 7;

  ViewScreenCenterPos() = default;
  ViewScreenCenterPos(const ViewScreenCenterPos& other) : PopupPanel(other) {}

  static void ShowViewSceneCenterPos();
  static void ClosePanel();
  static bool& isSearch();  // a go-to was made: the fields propose its values

  // The point a jump goes to: a point beyond the last row or column that points may take moves
  // back onto it, keeping the parity of X and Y.
  static XY ClampPoint(int x, int y);
  // The arrow's angle in degrees about the screen's normal, from the map's -X direction.
  static float ArrowAngle(const glm::vec3& middlePos, const glm::vec3& towerPos);
  static bool ArrowHidden(XY middle, XY own);
  static std::string DistanceText(XY middle, XY own);
  static std::string CoordinateText(XY middle);

  void SearchOnClick();
  void SelectField(int index);
  void SelectChange(int64_t value);
  void TransferOnClick();
  void BackHomeOnClick();
  void CloseInputOnClick();
  void BookmarkOnClick();
  // Jumps to a point of a kingdom; another kingdom's only shows the out-of-range tip.
  void JumpTo(int k, int x, int y);
  // The frame step after the camera moved: the centre and the arrow's point, then Step.
  void FrameStep();
  // One frame's step with the centre point and the arrow's point.
  void Step(XY middle, XY arrowMiddle);

  engine::Ref<widgets::UILabel> m_coordinateLabel, m_distanceLabel;
  engine::Ref<engine::Transform> m_towerArrow, m_arrow, m_inputPanel, m_outRangeTips;
  std::array<engine::Ref<widgets::UILabel>, 3> m_fields;
  int middleX = 0, middleY = 0, oldX = -1, oldY = -1;
  int arrowMiddleX = 0, arrowMiddleY = 0;
  float coorTime = 0.0f, distanceTime = 0.0f;
  glm::vec3 middlePos{0.0f}, towerPos{0.0f};
  int selectIndex = 0;

 protected:
  void Awake() override;
  // The base's set-up without its close button: the HUD's only "Btn_Close" is the input panel's.
  void Start() override;
  void OnEnable() override;
  void LateUpdate() override { FrameStep(); }

 private:
  void FillFields();
  void HideInput();
  // Turns the arrow from middlePos towards towerPos. The turn is worked out from those two points
  // alone, so while they keep their bits and the arrow still has the rotation the last turn gave
  // it, turning it again would write the same rotation: it is left as it stands.
  void TurnArrow(engine::Transform& arrow);

  struct ArrowTurn {
    bool made = false;
    glm::vec3 middle{0.0f}, tower{0.0f};         // the points of the last turn
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};  // the local rotation it gave
  };
  ArrowTurn m_arrowTurn;  // not copied
  // The distance's text of the last two points (the middle and the own city's): made again only
  // for other points, since it is worked out from them alone. Not copied.
  KeptText<std::pair<XY, XY>> m_distance;
};

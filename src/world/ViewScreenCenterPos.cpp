/*
 * Keeps the map HUD in step with the camera and jumps to coordinates the player enters. Each
 * LateUpdate works out two map points, the screen centre for the texts and a shifted one for the
 * arrow, and Step refreshes label, arrow and distance at their own pace. Entered values go from
 * the number pad into the field labels, and TransferOnClick reads them back from there, so the
 * labels are the only store of what was typed. The last go-to is kept per client, outside the
 * window, and FillFields offers it again. JumpTo serves both the go-to and the way home.
 */
#include "world/ViewScreenCenterPos.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/VectorMath.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/RoleInfo.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "ui/ViewCalculator.h"
#include "world/TileCal45.h"
#include "world/ViewWorldBookmark.h"
#include "world/WorldMap.h"

namespace {

constexpr float kRemoveTime = 5.0f;
constexpr float kCoordinateEvery = 1.0f;
constexpr float kDistanceEvery = 0.1f;
constexpr int kLastX = 509;  // the last column and row that points of either parity reach
constexpr int kLastY = 1020;

// Until isSearch is set the three numbers mean nothing, and FillFields offers the player's own
// kingdom and city instead.
struct LastSearch {
  bool isSearch = false;
  int lastK = 0, lastX = 0, lastY = 0;
};

LastSearch& Search() {
  return ClientState<LastSearch>();
}

int OwnKingdom() {
  const auto& role = GlobalData::RoleData();
  return role ? role->ServerLine : 0;
}

XY OwnCity() {
  const auto& role = GlobalData::RoleData();
  return role ? XY(role->X, role->Y) : XY(0, 0);
}

// Parsing stops at the first character that is not a digit, so "12a" gives 12. A missing label, a
// text without a leading number or a number too large for int gives 0, because from_chars then
// leaves value untouched.
int ReadInt(const engine::Ref<widgets::UILabel>& label) {
  if (!label) return 0;
  const std::string& text = label->text();
  int value = 0;
  std::from_chars(text.data(), text.data() + text.size(), value);
  return value;
}

void SetActive(const engine::Ref<engine::Transform>& node, bool active) {
  if (node) node->gameObject().SetActive(active);
}

}  // namespace

bool& ViewScreenCenterPos::isSearch() {
  return Search().isSearch;
}

void ViewScreenCenterPos::ShowViewSceneCenterPos() {
  auto registry = UINodeManager::Instance();
  auto ui = UIManager::Instance();
  if (!registry || !ui) return;
  engine::Transform* anchor = ui->m_anchorTopRight ? &ui->m_anchorTopRight->transform() : nullptr;
  registry->ShowUINodes<ViewScreenCenterPos>(UIMANAGE_MUTEX::UIMANAGE_ViewScreenCenterPos, anchor,
                                             kRemoveTime);
}

void ViewScreenCenterPos::ClosePanel() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewScreenCenterPos, kRemoveTime);
}

XY ViewScreenCenterPos::ClampPoint(int x, int y) {
  // Comparing with 0 and not with 1 also catches negative odd rows, where the remainder is -1.
  const bool oddY = y % 2 != 0;
  // Odd rows end one column earlier than even ones: x 511 becomes 509 in row 11 but 510 in row 10.
  // The last row depends on parity too: y 1021 becomes 1019 and y 1022 becomes 1020. Only the
  // upper ends are limited; small or negative values pass through.
  if (x >= kLastX + 1 && oddY)
    x = kLastX;
  else if (x > kLastX + 1 && !oddY)
    x = kLastX + 1;
  if (y >= kLastY && oddY)
    y = kLastY - 1;
  else if (y > kLastY && !oddY)
    y = kLastY;
  return XY(x, y);
}

float ViewScreenCenterPos::ArrowAngle(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 rest(-1.0f, 0.0f, 0.0f);
  const glm::vec3 d = to - from;
  const float length = glm::length(d);
  // When both points coincide there is no direction, and the division below would be by zero.
  if (length < 1e-15f) return 0.0f;
  // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN.
  const float cosine = std::clamp(glm::dot(rest, d) / length, -1.0f, 1.0f);
  const float angle = std::acos(cosine) * 57.29578f;
  // acos only gives 0 to 180 degrees, so the side comes from the cross product, whose Y here
  // equals d.z. From (100, 0, 100), a city at (50, 0, 100) gives 0 degrees and one at (100, 0, 50)
  // gives -90.
  return glm::cross(rest, d).y < 0.0f ? -angle : angle;
}

bool ViewScreenCenterPos::ArrowHidden(XY middle, XY own) {
  // Both limits are strict and both must hold: a city 7 columns and 6 rows away hides the arrow,
  // one 8 columns away shows it even in the same row.
  return std::abs(middle.X - own.X) < offsetX && std::abs(middle.Y - own.Y) < offsetY;
}

std::string ViewScreenCenterPos::DistanceText(XY middle, XY own) {
  const float dx = static_cast<float>(middle.X - own.X);
  const float dy = static_cast<float>(middle.Y - own.Y);
  // The distance is the straight line in tile coordinates: 3 columns and 4 rows apart reads
  // "5.0KM".
  return StringUtils::Format("{0:N1}KM", std::sqrt(dx * dx + dy * dy));
}

std::string ViewScreenCenterPos::CoordinateText(XY middle) {
  return StringUtils::Format("X:{0}  Y:{1}", middle.X, middle.Y);
}

void ViewScreenCenterPos::Awake() {
  const engine::Transform* root = &transform();
  auto bind = [this, root](const char* path, void (ViewScreenCenterPos::*method)()) {
    if (auto button = TsTools::FindChildCom<widgets::UIButton>(root, path)) button->onClick.Add(this, method);
  };
  bind("Coor/SearchBtn", &ViewScreenCenterPos::SearchOnClick);
  bind("TowerArrow/Icon", &ViewScreenCenterPos::BackHomeOnClick);
  bind("InputCoordinate/Btn_Close", &ViewScreenCenterPos::CloseInputOnClick);
  bind("InputCoordinate/TransferBtn", &ViewScreenCenterPos::TransferOnClick);
  bind("Btn_Bookmark", &ViewScreenCenterPos::BookmarkOnClick);
  m_coordinateLabel = TsTools::FindChildCom<widgets::UILabel>(root, "Coor/CoordinateLabel");
  m_distanceLabel = TsTools::FindChildCom<widgets::UILabel>(root, "TowerArrow/Distance");
  m_towerArrow = transform().Find("TowerArrow");
  m_arrow = transform().Find("TowerArrow/Icon/Arrow");
  m_inputPanel = transform().Find("InputCoordinate");
  m_outRangeTips = transform().Find("InputCoordinate/CoorOutRangeTips");
  auto coor = transform().Find("InputCoordinate/Coor");
  if (!coor) return;
  // The children of "Coor" count by position: 0 is the kingdom, 1 is X and 2 is Y, as FillFields,
  // SelectField and TransferOnClick assume. Extra children are ignored, and missing ones leave
  // empty references.
  const int count = std::min(static_cast<int>(coor->childCount()), static_cast<int>(m_fields.size()));
  for (int i = 0; i < count; ++i) {
    engine::Ref<engine::Transform> field = coor->GetChild(i);
    m_fields[static_cast<std::size_t>(i)] =
        TsTools::FindChildCom<widgets::UILabel>(field.Get(), "SelectCountLabel");
    if (auto button = TsTools::FindChildCom<widgets::UIButton>(field.Get(), "InputBG")) {
      engine::Ref<ViewScreenCenterPos> self(this);
      button->onClick
          .Add([self, i] {
            if (self) self->SelectField(i);
          })
          .Release();
    }
  }
}

void ViewScreenCenterPos::Start() {
  PopupPanel::Start();
  if (!_btnClose) return;
  PopupPanel* base = this;
  // The handlers were added for the base class pointer, so they are removed with that pointer and
  // the base's methods. Left in place, closing the coordinate input would close the whole HUD.
  // CloseInputOnClick, bound in Awake, stays.
  _btnClose->onClick.Remove(base, &PopupPanel::Close);
  _btnClose->onClick.Remove(base, &PopupPanel::ClickClose);
  _btnClose = engine::Ref<widgets::UIButton>();
}

void ViewScreenCenterPos::OnEnable() {
  FillFields();
}

void ViewScreenCenterPos::FillFields() {
  const auto& last = Search();
  const XY own = OwnCity();
  const std::array<int, 3> values = last.isSearch ? std::array<int, 3>{last.lastK, last.lastX, last.lastY}
                                                  : std::array<int, 3>{OwnKingdom(), own.X, own.Y};
  for (std::size_t i = 0; i < m_fields.size(); ++i)
    if (m_fields[i]) m_fields[i]->SetText(std::to_string(values[i]));
  SetActive(m_outRangeTips, false);
}

void ViewScreenCenterPos::FrameStep() {
  const glm::vec3& middle = WorldMap::m_middleInWorldPos();
  // The arrow starts from a point shifted by 5 and 3 world units from the camera's middle, so its
  // tile can differ from the centre tile used for the coordinates and the distance.
  Step(TileCal45::GetCenterXY(), TileCal45::GetXY(glm::vec2(middle.x + 5.0f, middle.z + 3.0f)));
}

void ViewScreenCenterPos::Step(XY middle, XY arrowMiddle) {
  middleX = middle.X;
  middleY = middle.Y;
  arrowMiddleX = arrowMiddle.X;
  arrowMiddleY = arrowMiddle.Y;
  const float step = engine::Time::fixedDeltaTime();
  // Both timers start at 0, so the first step refreshes at once. Later the coordinates are looked
  // at once per second of summed fixed steps, and the label is written only if the point has
  // changed.
  coorTime -= step;
  if (coorTime <= 0.0f) {
    coorTime = kCoordinateEvery;
    if (middleX != oldX || middleY != oldY) {
      oldX = middleX;
      oldY = middleY;
      if (m_coordinateLabel) m_coordinateLabel->SetText(CoordinateText(middle));
    }
  }
  // While another kingdom is wanted, arrow and distance stay as they are and the distance timer
  // stands still; the coordinates above still follow the camera.
  if (GlobalData::WantToServer() != -1) return;
  const XY own = OwnCity();
  if (engine::Transform* arrow = m_arrow.Get()) {
    middlePos = glm::vec3(static_cast<float>(arrowMiddleX), 0.0f, static_cast<float>(arrowMiddleY));
    towerPos = glm::vec3(static_cast<float>(own.X), 0.0f, static_cast<float>(own.Y));
    TurnArrow(*arrow);
  }
  distanceTime -= step;
  if (distanceTime > 0.0f) return;
  distanceTime = kDistanceEvery;
  SetActive(m_towerArrow, !ArrowHidden(middle, own));
  if (m_distanceLabel)
    m_distanceLabel->SetText(m_distance.Of({middle, own}, [](const std::pair<XY, XY>& points) {
      return DistanceText(points.first, points.second);
    }));
}

void ViewScreenCenterPos::TurnArrow(engine::Transform& arrow) {
  if (m_arrowTurn.made && engine::SameBits(middlePos, m_arrowTurn.middle) &&
      engine::SameBits(towerPos, m_arrowTurn.tower) &&
      engine::SameBits(arrow.localRotation(), m_arrowTurn.rotation))
    return;
  arrow.SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, ArrowAngle(middlePos, towerPos)));
  // The rotation is read back from the transform instead of being computed, so the next comparison
  // is with the exact bits it holds.
  m_arrowTurn = {true, middlePos, towerPos, arrow.localRotation()};
}

void ViewScreenCenterPos::SearchOnClick() {
  SetActive(m_inputPanel, true);
  FillFields();
}

void ViewScreenCenterPos::SelectField(int index) {
  // Stored before the range check; SelectChange checks it again when the number pad reports its
  // value. The pad's limits for X and Y, 511 and 1023, lie beyond the last map points, which is
  // why JumpTo still has to clamp.
  selectIndex = index;
  static constexpr std::array<int64_t, 3> kMaximum{kMaxK, kMaxX, kMaxY};
  if (index < 0 || index >= static_cast<int>(kMaximum.size())) return;
  engine::Ref<ViewScreenCenterPos> self(this);
  ViewCalculator::ShowViewCalculator(0, kMaximum[static_cast<std::size_t>(index)], [self](int64_t value) {
    if (self) self->SelectChange(value);
  });
}

void ViewScreenCenterPos::SelectChange(int64_t value) {
  if (selectIndex < 0 || selectIndex >= static_cast<int>(m_fields.size())) return;
  if (auto& field = m_fields[static_cast<std::size_t>(selectIndex)]) field->SetText(std::to_string(value));
}

void ViewScreenCenterPos::TransferOnClick() {
  const int k = ReadInt(m_fields[0]);
  const int x = ReadInt(m_fields[1]);
  const int y = ReadInt(m_fields[2]);
  // The typed numbers are remembered after the jump as they were entered, not clamped, and also
  // when the jump was refused for another kingdom.
  JumpTo(k, x, y);
  auto& last = Search();
  last.isSearch = true;
  last.lastK = k;
  last.lastX = x;
  last.lastY = y;
}

void ViewScreenCenterPos::JumpTo(int k, int x, int y) {
  const bool ownKingdom = k == OwnKingdom();
  if (y <= kLastY && x <= kLastX && ownKingdom) {
    if (auto map = WorldMap::Instance()) map->MoveScreenToPointXY(x, y, false);
    HideInput();
    return;
  }
  // For another kingdom the input panel stays open with the tip showing. In the own kingdom the
  // tip is hidden again together with its panel, and the view moves to the clamped point; x 510 in
  // an even row takes this way too and stays 510.
  SetActive(m_outRangeTips, true);
  if (!ownKingdom) return;
  const XY point = ClampPoint(x, y);
  if (auto map = WorldMap::Instance()) map->MoveScreenToPointXY(point.X, point.Y, false);
  HideInput();
}

void ViewScreenCenterPos::BackHomeOnClick() {
  const XY own = OwnCity();
  // Goes straight to JumpTo, so the way home does not replace the remembered go-to.
  JumpTo(OwnKingdom(), own.X, own.Y);
}

void ViewScreenCenterPos::CloseInputOnClick() {
  HideInput();
}

void ViewScreenCenterPos::HideInput() {
  SetActive(m_inputPanel, false);
}

void ViewScreenCenterPos::BookmarkOnClick() {
  ViewWorldBookmark::ShowView();
}

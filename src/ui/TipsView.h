// Tip windows that sit beside the control that opened them: TipsView (id 127) closes on the next
// release of the pointer; ViewTextTips (id 185) takes the side of the screen the pointer is on
// and is hidden by its opener. Both are shown with remove time -1 and hidden for reuse.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "ui/PopupPanel.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

class TipsView : public PopupPanel {
 public:
  // Sets the two labels and the placement direction; the tip is opening until it is placed.
  void InitTipsContent(const std::string& title, const std::string& content, int direction);
  // Places the tip by its background's size: direction 1 adds half the width right and half the
  // height down to its local position; other directions add the offset worked out last.
  virtual void ResetLoacalPos();

  std::string titleLabelPath = "Lab_Title";  // template paths of the three widgets below
  std::string contentLabelPath = "Lab_Content";
  std::string bkgroundSpritePath = "Spr_Bg";
  engine::Ref<widgets::UILabel> titleLabel;
  engine::Ref<widgets::UILabel> contentLabel;
  engine::Ref<widgets::UISprite> bkgroundSprite;
  int direct = 1;            // the placement direction
  glm::vec3 addPos{0.0f};    // the offset worked out last
  bool FirstCreate = false;  // from creation until the first-show set-up has run
  bool InOpening = false;    // from InitTipsContent until the next placement

 protected:
  void Awake() override;
  // Each enable after the first show places the tip again.
  void OnEnable() override;
  // The base set-up, then the first placement.
  void Start() override;
  // On a release of the pointer: place the opening tip, else hide it.
  void Update() override;
};

class ViewTextTips : public TipsView {
 public:
  // An extra offset added to the placement.
  void InitOffset(int x, int y) {
    _x = x;
    _y = y;
  }
  // Direction -1: beside the pointer's half of the screen, above it; 1: as TipsView. The local
  // position is set to the offset, not added to it.
  void ResetLoacalPos() override;

  int _x = 0;
  int _y = 0;

 protected:
  // No step of its own: its opener hides it.
  void Update() override {}
};

// The tip row of the queue list that names the idle building and research queues; its label
// blinks and takes a new text only while faded out.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "ui/ChangeContentAlpha.h"

namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

class QueIdleTipsItem : public engine::Behaviour {
 public:
  QueIdleTipsItem() = default;
  QueIdleTipsItem(const QueIdleTipsItem& other) : engine::Behaviour(other) {}

  // The text and icon for that many idle building and research queues.
  void InitContent(int buildCount, int developCount);
  // The text at that index, empty beyond.
  std::string GetProgressContent(int index) const;
  // Finds the label and the icon when not yet found.
  void GetUI();

  engine::Ref<widgets::UILabel> m_content_Label;  // "Content_Label"
  engine::Ref<widgets::UISprite> m_icon;          // "Icon"
  std::array<std::string, 2> m_stateArr;          // only the first is used
  int oldCount = -1;

 protected:
  void FixedUpdate() override;

 private:
  std::unique_ptr<ChangeContentAlpha> changeContentAlpha;
};

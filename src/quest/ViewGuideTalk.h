// The guide's dialogue window (174) and the base of the other two dialogue windows: a box with
// the guide character that shows a chain of dialogue lines one tap at a time and runs the
// caller's action after the last line. ShowView picks the window by the first line's kind.
#pragma once

#include <functional>
#include <memory>

#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

class DialogConfigData;
namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets

class ViewGuideTalk : public PopupPanel {
 public:
  using Action = std::function<void()>;

  ViewGuideTalk() = default;
  ViewGuideTalk(const ViewGuideTalk& other) : PopupPanel(other) {}

  // Shows the conversation that starts at line dialogId: kind 1 in the hero window (173), kind 2
  // in this window (174), kind 3 in the city-area window (175). callBack runs once the last line
  // is closed; at once (with a log line) when the id has no row or its kind is none of these.
  static void ShowView(int dialogId, Action callBack);

  // Tap on "Btn_Talk": the next line of the chain, or the action and the close after the last.
  virtual void OnClick();
  // Shows the line's text.
  virtual void UpdateTalk(const std::shared_ptr<DialogConfigData>& line);
  // Stores the first line and the action; the first frame shows the line.
  virtual void Init(std::shared_ptr<DialogConfigData> line, Action callBack);
  // Hides the window with remove time 0.
  virtual void CloseView();

  engine::Ref<engine::Transform> _tsChild;              // "Child", the dialogue box
  engine::Ref<widgets::UILabel> _labContent;            // "Child/Lab_Tittle"
  engine::Ref<widgets::UIButton> _btnTalk;              // "Child/Btn_Talk"
  engine::Ref<engine::Transform> _leftContainer;        // "left", place of the guide character
  engine::Ref<engine::Transform> _rightContainer;       // "right"
  Action _callBack;                                     // runs after the last line
  std::shared_ptr<DialogConfigData> _dialogConfigData;  // the line shown

 protected:
  // Finds the widgets and hooks OnClick on "Btn_Talk".
  void Awake() override;
  // Lifts the dialogue box under the UI root, above the other windows.
  void OnEnable() override;
  // Puts the guide character in place, then shows the stored line.
  void Start() override;

  // Moves the dialogue box back under the window (before it closes).
  void ReturnChild();
  // Requests the guide character model and puts it under "left".
  void LoadGuideCharacter();
  // Runs the stored action (a copy: it may open another conversation).
  void RunCallBack();
};

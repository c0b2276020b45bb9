// The guide's dialogue window. This holds what the city areas use of it: playing a dialogue
// and running an action when it ends; the window itself plugs in through Player.
#pragma once

#include <functional>

class ViewGuideTalk {
 public:
  ViewGuideTalk() = delete;

  // Plays the dialogue and runs the action when it ends; unset until the dialogue window
  // exists, and then every dialogue ends at once.
  using DialoguePlayer = std::function<void(int dialogId, std::function<void()> callBack)>;
  static DialoguePlayer& Player();

  // Shows the dialogue dialogId and runs callBack when it ends (at once without a player).
  static void ShowView(int dialogId, std::function<void()> callBack);
};

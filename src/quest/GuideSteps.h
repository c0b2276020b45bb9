// Steps of the guides built by code (quest go-to guides, triggered guides): one constructor per
// step kind and the start of a built guide on the tutorial overlay.
#pragma once

#include <string>
#include <vector>

#include "quest/Tutorial.h"
#include "ui/UIMANAGE_MUTEX.h"

namespace guidesteps {

// Where a button step points: a negative fixed root of the overlay (-1 the centre anchor, -6
// the window registry's object, -7 the UI manager's object) or a window id.
struct Root {
  int value;
  constexpr Root(int fixedRoot) : value(fixedRoot) {}
  constexpr Root(UIMANAGE_MUTEX window) : value(static_cast<int>(window)) {}
};

struct Hole {
  float width = 0.0f;
  float height = 0.0f;
};

struct Offset {
  float x = 0.0f;
  float y = 0.0f;
};

// A dialogue step (kind 2) showing dialogue `dialogId`; no target, hole, offset or pointer.
Tutorial Dialogue(int groupId, int dialogId);
// A button step (kind 1): the widget at `path` below `root`, `buttonIndex` -1 for the widget
// itself, above 0 for that child (from 1).
Tutorial Button(int groupId, std::string path, Root root, Hole hole, Offset offset, int pointer,
                int buttonIndex = -1);
// A camera step (kind 3); the overlay writes the guide's target into it when the guide starts.
Tutorial Camera(int groupId, Hole hole, Offset offset, int pointer);

// Registers `steps` under `groupId` and starts them towards `target` on the overlay; nothing
// happens before the overlay exists, and the overlay ignores the start during the main tutorial.
void StartGuide(int groupId, std::vector<Tutorial> steps, int target);

}  // namespace guidesteps

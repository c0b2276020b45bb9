// What the rank panel and the medal part share: the pulse that marks a rise ready to take (a
// full trophy strip, enough medals), and the watch of a running rise's queue with its bar.
#pragma once

#include <functional>

#include "platform/engine/GameObject.h"
#include "ui/ProcessTypes.h"

class ViewProgressUpTrainSolider;

// A scale tween towards the size and back every 0.5 s without end.
void StartPulse(engine::GameObject& target, float size);
// Disables the tween and sets the scale back to 1.
void StopPulse(engine::GameObject& target);

// Whether a queue of the kind runs (whichever hero it serves: one rise of a kind at a time). When
// the first one is the hero's, its bar of barKind goes under pos at scale 1 and position 0, is
// handed to onBar, and onEnd runs when the queue ends.
bool WatchRiseQueue(PROCESS_TYPE kind, PROCESS_TYPE_UI barKind, int heroId, engine::Transform* pos,
                    const std::function<void(const engine::Ref<ViewProgressUpTrainSolider>&)>& onBar,
                    const std::function<void()>& onEnd);

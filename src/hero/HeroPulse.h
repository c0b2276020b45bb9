// The pulse that marks a hero action ready to take (a full trophy strip, enough medals): a scale
// tween towards a size and back every 0.5 s without end, and its stop with the scale reset to 1.
#pragma once

#include "platform/engine/GameObject.h"

void StartPulse(engine::GameObject& target, float size);
void StopPulse(engine::GameObject& target);

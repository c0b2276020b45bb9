// Small helpers the member, help and gift windows share: the player's rank and id, escaped texts
// from outside, toasts, the alliance system line, showing and hiding a window by id, and a row's
// height from its box collider.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "ui/UIMANAGE_MUTEX.h"

namespace alliancewindows {

// The player's rank in the own alliance record; 0 without one.
int OwnRank();
// Sets the player's rank in the own alliance record (nothing without one).
void SetOwnRank(int rank);
// The own alliance's id; 0 without one.
int OwnAllianceId();
// The player's user id; 0 before the first login reply.
int64_t OwnUserId();
// A text from outside, printed as it is (mark-up escaped).
std::string Plain(const std::string& text);
// The localised text of the key as a HUD toast.
void Toast(const std::string& key);
// Posts the system line into alliance chat (nothing without a chat controller).
void PostSystemLine(const std::string& payload);
// Hides the window of that id (nothing without a registry).
void Hide(UIMANAGE_MUTEX id, float removeTime = 5.0f);
// The centre anchor windows open under, or null.
engine::Transform* CenterAnchor();
// The y size of the box collider on the object (0 without one).
float ColliderHeight(const engine::Transform& row);

}  // namespace alliancewindows

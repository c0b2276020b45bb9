// The scene the client starts in: its long-lived objects are built here.
#pragma once

#include "platform/engine/Scene.h"

inline constexpr const char* kFirstSceneName = "Start";

// Registers the first scene's builder with the scene manager (at start-up, before it is loaded).
void RegisterFirstScene();

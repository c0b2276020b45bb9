// The scene the client starts in: its long-lived objects are built here.
#pragma once

#include "platform/engine/Scene.h"

inline constexpr const char* kFirstSceneName = "Start";
inline constexpr const char* kHolderObjectName = "Main";  // the long-lived objects' holder

// Registers the first scene's builder with the scene manager (at start-up, before it is loaded).
// The scene holds one holder object, kept across scene loads, with the start-up objects below
// it: Game, the boot flow, the network, the window manager, the loading screen, the black fade
// page, the event bus and the sound manager. The boot flow, the window manager, the loading
// screen and the fade page are stand-ins until their features are built; the boot flow's
// stand-in starts the bundle manager and runs the data start-up at the first frame, as the real
// one does once its resources are in.
void RegisterFirstScene();

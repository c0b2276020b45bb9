// The scene the client starts in: its long-lived objects come from the scene data
// content/Scenes/Start.scene.
#pragma once

#include "platform/engine/Scene.h"

inline constexpr const char* kFirstSceneName = "Start";
inline constexpr const char* kHolderObjectName = "Main";  // the long-lived objects' holder
// The first scene's bundle below the packaged folder, and the scene in it.
inline constexpr const char* kFirstSceneBundle = "BundleAssets/scenes/start.scene.data";
inline constexpr const char* kFirstSceneAsset = "Start.scene";

// Registers the core's components that the first scene's data names (the core's registration
// calls it): the holder's two, Game, the event bus and the sound manager. The start-up check
// and the version window, the network and the window manager register with their own subsystems.
void RegisterFirstSceneComponents();

// Registers the first scene's builder with the scene manager (at start-up, before it is loaded).
// The builder reads the scene data straight from the packaged folder (it is there before the
// bundle manager starts) and builds its objects: one holder object, kept across scene loads,
// with the start-up objects below it: Game, the version window, the start-up check
// (VersionCheckManage: server list, version check, resource update, then the bundle managers,
// the window root, the game data and the login), the network, the UI root with the window
// registry and the window manager, the loading screen, the black fade page, the event bus and
// the sound manager. An unreadable scene file is logged and builds nothing. The loading screen
// and the fade page are named places until their features are built.
void RegisterFirstScene();

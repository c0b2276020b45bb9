// Scenes: a scene holds root objects. Loading a scene alone destroys the objects of every loaded
// scene except those kept with DontDestroyOnLoad; loading it additively keeps them. A scene's
// content comes from the builder registered under its name (code now, scene data files later).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AsyncOperation.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Object.h"

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : m_name(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return m_name; }
  bool isLoaded() const { return m_loaded; }
  int rootCount() const { return static_cast<int>(m_roots.size()); }
  std::vector<Ref<GameObject>> GetRootGameObjects() const;

 private:
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  std::string m_name;    // the name it was loaded under
  bool m_loaded = true;  // false once unloaded
  ObjectList m_roots;    // owned, in root order
};

enum class LoadSceneMode { Single, Additive };

// Static front end over the current engine's scenes. A load or unload asked for inside a frame
// or a handler runs at the end of the frame (after the deferred destroys); asked for at top level
// outside a frame it runs at once. The objects a builder makes go to the new scene, which is the
// active scene while it builds; their Start runs at the next frame.
class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  // Registers the builder of a scene name (replacing an earlier one).
  static void RegisterScene(std::string name, Builder builder);
  static bool IsRegistered(std::string_view name);
  // Loads a registered scene; an unknown name is logged as an error and changes nothing.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // The same; the operation completes when the scene is loaded (or refused). With
  // allowSceneActivation false the load stops at progress 0.9 at the end of the frame it was
  // asked in and waits; once activation is allowed the scene is built at the end of that frame.
  // Activation held back from the start: pass false.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Additive,
                                                        bool allowSceneActivation = true);
  // Destroys the objects of a loaded scene and drops it (not the last loaded scene).
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  // The scene new root objects go to. Valid until that scene is unloaded.
  static Scene& GetActiveScene();
  static bool SetActiveScene(Scene& scene);
  static Scene* GetSceneByName(std::string_view name);  // a loaded scene, or null
  static int sceneCount();                              // loaded scenes (not counting kept objects)
  static Scene& DontDestroyOnLoadScene();               // where kept objects live

  // Raised once a scene has been built (its objects exist; their Start runs at the next frame).
  static Delegate<void(Scene&)>& sceneLoaded();
  // Raised once a scene has been unloaded, with its name.
  static Delegate<void(const std::string&)>& sceneUnloaded();
};

}  // namespace engine

// The hot-fix starter of developer scenes (nothing in the game creates it): it owns a sandboxed
// Lua environment, counts frames, and runs the start chunk "LuaStart" of the hot-fix bundle
// "abx@lua@luastart" once the bundle is open. The chunk is outside code: it runs in the sandbox
// (LuaSandbox), and a failure is logged, never raised.
#pragma once

#include <memory>

#include "core/LuaSandbox.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"

class HotfixStart : public engine::Behaviour {
 public:
  static constexpr const char* kBundleName = "abx@lua@luastart";
  static constexpr const char* kStartAsset = "LuaStart";
  static constexpr const char* kChunkName = "chunk";

  // Opens the bundle at its load path, polling once per frame; without an error runs its start
  // chunk in the environment; then closes the bundle.
  engine::Task LoadXLuaStart();

  LuaSandbox* luaEnv() const { return m_luaEnv.get(); }
  int frameCount = 0;  // frames since the starter was created

 protected:
  void Awake() override;
  void Start() override;
  void Update() override { ++frameCount; }
  void OnDestroy() override;

 private:
  std::unique_ptr<LuaSandbox> m_luaEnv;
};

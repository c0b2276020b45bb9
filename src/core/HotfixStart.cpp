#include "core/HotfixStart.h"

#include "assets/AssetBundleManager.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Debug.h"

void HotfixStart::Awake() {
  m_luaEnv = std::make_unique<LuaSandbox>();
}

void HotfixStart::Start() {
  StartCoroutine(LoadXLuaStart());
}

void HotfixStart::OnDestroy() {
  m_luaEnv.reset();
}

engine::Task HotfixStart::LoadXLuaStart() {
  const std::string path = ResourcePathManager::Instance().GetLoadPath(kBundleName);
  if (path.empty()) co_return;
  auto request = engine::AssetBundle::DownloadAsync(path, 0);
  while (!request->isDone()) co_await engine::WaitForNextFrame{};
  if (!request->error().empty()) {
    engine::Debug::LogWarning("HotfixStart: " + request->error());
    co_return;
  }
  auto bundle = request->assetBundle();
  if (!bundle) co_return;
  if (auto start = bundle->LoadAsset<engine::TextAsset>(kStartAsset); start && m_luaEnv) {
    m_luaEnv->DoString(start->text(), kChunkName);
  } else {
    engine::Debug::LogWarning(std::string("HotfixStart: the bundle has no text asset ") + kStartAsset);
  }
  bundle->Unload(false);
}

/*
 * Shortens type names for logs, copies common UI templates and searches a transform tree by name.
 */
#include "ui/TsTools.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string TsTools::TypeName(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle returns a malloc'ed buffer, hence std::free as the deleter; if it fails, the
  // raw type name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  const auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

engine::Ref<engine::GameObject> TsTools::SpawnCommon(const std::string& name) {
  auto& pool = AssetPool::Instance().UICommon;
  engine::Ref<engine::GameObject> copy;
  // The handler writes to a local by reference, so it must run before this function returns.
  pool.LoadAssetAsync<engine::GameObject>(name, [&](const std::shared_ptr<HandlerParam>& param) {
    if (auto original = param->assetObj.As<engine::GameObject>())
      copy = engine::Object::Instantiate(original);
  });
  return copy;
}

engine::Transform* TsTools::FindDeep(const engine::Transform& parent, std::string_view name) {
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform* child = parent.GetChild(i).Get();
    // Each child is tested before its descendants and next siblings; the parent itself is not
    // tested.
    if (child->gameObject().name() == name) return child;
    if (engine::Transform* below = FindDeep(*child, name)) return below;
  }
  return nullptr;
}

// The static helpers with which windows find their widgets and spawn small UI pieces.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "assets/AssetPool.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

class TsTools {
 public:
  TsTools() = delete;

  // The component T on the descendant of parent at path ("BG/Type0/Btn_Sure"). An absent
  // parent logs an error, a descendant without T a warning; a missing descendant is silent.
  template <class T>
  static engine::Ref<T> FindChildCom(const engine::Transform* parent, std::string_view path) {
    if (!parent) {
      engine::Debug::LogError(fmt::format("该节点的父节点为空，无法查找组件-->{}", path));
      return {};
    }
    engine::Ref<engine::Transform> child = parent->Find(path);
    if (!child) return {};
    engine::Ref<T> component = child->gameObject().template GetComponent<T>();
    if (!component)
      engine::Debug::LogWarning(fmt::format("child不包含要查找的组件{}节点-->{}", TypeName(typeid(T)), path));
    return component;
  }
  template <class T>
  static engine::Ref<T> FindChildCom(const engine::Ref<engine::Transform>& parent, std::string_view path) {
    return FindChildCom<T>(parent.Get(), path);
  }

  // The component T of the first descendant named name (depth first, inactive ones included),
  // or absent, silently.
  template <class T>
  static engine::Ref<T> FindDeepCom(const engine::Transform* parent, std::string_view name) {
    engine::Transform* found = parent ? FindDeep(*parent, name) : nullptr;
    return found ? found->gameObject().template GetComponent<T>() : engine::Ref<T>();
  }
  static engine::Transform* FindDeep(const engine::Transform& parent, std::string_view name);

  // The component T of the transform's object; an absent transform logs an error.
  template <class T>
  static engine::Ref<T> FindComponent(const engine::Transform* transform) {
    if (!transform) {
      engine::Debug::LogError("该节点的父节点为空，无法查找组件-->");
      return {};
    }
    return transform->gameObject().template GetComponent<T>();
  }

  // Loads the template name from the common-UI pool and hands the handler the T of a new copy,
  // or absent when no template came (the pool loads synchronously: the handler has run when
  // this returns).
  template <class T>
  static void SpawUI(const std::string& name, const std::function<void(const engine::Ref<T>&)>& handler) {
    engine::Ref<engine::GameObject> copy = SpawnCommon(name);
    engine::Ref<T> component = copy ? copy->template GetComponent<T>() : engine::Ref<T>();
    if (handler) handler(component);
  }

  // The class name of a type, without namespaces (as log lines name it).
  static std::string TypeName(const std::type_info& type);

 private:
  static engine::Ref<engine::GameObject> SpawnCommon(const std::string& name);
};

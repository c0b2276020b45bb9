// How a window class is named for the engine's component registry, so that window templates can
// name it: a window class is registered under its own name with the three flags its template may
// set. Each subsystem registers its own windows in its registration function.
#pragma once

#include <string_view>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PropertyValue.h"
#include "ui/PopupPanel.h"

// Registers a window class with the three flags its template may set.
template <class T>
requires std::derived_from<T, PopupPanel> engine::ComponentRegistry::TypeBuilder<T> RegisterWindowType(
    const std::string& name) {
  auto flag = [](bool PopupPanel::*field) {
    return
        [field](T& window, std::string_view text) { return engine::ParsePropertyValue(text, window.*field); };
  };
  auto builder = engine::ComponentRegistry::Register<T>(name);
  builder.Property("IsInMainRoot", flag(&PopupPanel::IsInMainRoot))
      .Property("DontPopBak", flag(&PopupPanel::DontPopBak))
      .Property("IsOverrideOpen", flag(&PopupPanel::IsOverrideOpen));
  return builder;
}

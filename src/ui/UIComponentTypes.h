// Registration of the UI framework's components (and of the HUD views the UI root holds) in the
// engine's component registry, so that window templates can name them. Templates are named
// after the class they carry: a window class is registered under its own name.
#pragma once

#include <string_view>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PropertyValue.h"
#include "ui/PopupPanel.h"

// Call once at start-up after the widget toolkit's types (again after a registry Clear).
void RegisterUIComponentTypes();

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

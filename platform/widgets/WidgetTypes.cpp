// Registration of the toolkit's components for templates: type names are the class names,
// properties the names of the members they set. Colours take "RRGGBB[AA]" or numbers,
// enumerations their member names, object references a path from the component's object.
#include <array>
#include <string_view>
#include <type_traits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PropertyValue.h"
#include "platform/widgets/Widgets.h"

namespace widgets {

namespace {

template <class T>
using Builder = engine::ComponentRegistry::TypeBuilder<T>;

// A property set through a setter method (of T or of a base of T).
template <class T, class B, class Arg>
std::function<bool(T&, std::string_view)> Via(void (B::*set)(Arg)) {
  return [set](T& component, std::string_view text) {
    using V = std::decay_t<Arg>;
    if constexpr (std::is_same_v<V, std::string_view>) {
      (component.*set)(text);
      return true;
    } else {
      V value{};
      if (!engine::ParsePropertyValue(text, value)) return false;
      (component.*set)(value);
      return true;
    }
  };
}

template <class T, class B>
std::function<bool(T&, std::string_view)> ColorVia(void (B::*set)(const Color&)) {
  return [set](T& component, std::string_view text) {
    auto color = ParseColor(text);
    if (!color) return false;
    (component.*set)(*color);
    return true;
  };
}

template <class T>
std::function<bool(T&, std::string_view)> ColorField(Color T::*field) {
  return [field](T& component, std::string_view text) {
    auto color = ParseColor(text);
    if (!color) return false;
    component.*field = *color;
    return true;
  };
}

template <class T, class B, class E, size_t N>
std::function<bool(T&, std::string_view)> EnumVia(const std::array<std::string_view, N>& names,
                                                  void (B::*set)(E)) {
  return [&names, set](T& component, std::string_view text) {
    auto value = EnumNames<E>{names}.Parse(text);
    if (!value) return false;
    (component.*set)(*value);
    return true;
  };
}

template <class T, class E, size_t N>
std::function<bool(T&, std::string_view)> EnumField(const std::array<std::string_view, N>& names,
                                                    E T::*field) {
  return [&names, field](T& component, std::string_view text) {
    auto value = EnumNames<E>{names}.Parse(text);
    if (!value) return false;
    component.*field = *value;
    return true;
  };
}

constexpr std::array<std::string_view, 9> kPivots = {
    "TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"};
constexpr std::array<std::string_view, 4> kClipping = {"None", "TextureMask", "SoftClip",
                                                       "ConstrainButDontClip"};
constexpr std::array<std::string_view, 4> kOverflow = {"ShrinkContent", "ClampContent", "ResizeFreely",
                                                       "ResizeHeight"};
constexpr std::array<std::string_view, 5> kAlignment = {"Automatic", "Left", "Center", "Right", "Justified"};
constexpr std::array<std::string_view, 5> kSpriteTypes = {"Simple", "Sliced", "Tiled", "Filled", "Advanced"};
constexpr std::array<std::string_view, 5> kFillDirections = {"Horizontal", "Vertical", "Radial90",
                                                             "Radial180", "Radial360"};
constexpr std::array<std::string_view, 4> kFlips = {"Nothing", "Horizontally", "Vertically", "Both"};
constexpr std::array<std::string_view, 3> kScaling = {"Flexible", "Constrained", "ConstrainedOnMobiles"};

template <class T>
void WidgetProperties(Builder<T>& b) {
  b.Property("depth", Via<T>(&UIWidget::SetDepth))
      .Property("color", ColorVia<T>(&UIWidget::SetColor))
      .Property("alpha", Via<T>(&UIWidget::SetAlpha))
      .Property("width", Via<T>(&UIWidget::SetWidth))
      .Property("height", Via<T>(&UIWidget::SetHeight))
      .Property("pivot", EnumVia<T>(kPivots, &UIWidget::SetPivot))
      .Property("enabled", Via<T>(&engine::Behaviour::SetEnabled));
}

void RegisterDrawn() {
  auto widget = engine::ComponentRegistry::Register<UIWidget>("UIWidget");
  WidgetProperties(widget);

  auto label = engine::ComponentRegistry::Register<UILabel>("UILabel");
  WidgetProperties(label);
  label.Property("text", Via<UILabel>(&UILabel::SetText))
      .Property("fontSize", Via<UILabel>(&UILabel::SetFontSize))
      .Property("overflowMethod", EnumVia<UILabel>(kOverflow, &UILabel::SetOverflowMethod))
      .Property("alignment", EnumVia<UILabel>(kAlignment, &UILabel::SetAlignment))
      .Field("supportEncoding", &UILabel::supportEncoding)
      .Field("maxLineCount", &UILabel::maxLineCount)
      .Field("spacingY", &UILabel::spacingY);

  auto sprite = engine::ComponentRegistry::Register<UISprite>("UISprite");
  WidgetProperties(sprite);
  sprite.Property("atlas", Via<UISprite>(&UISprite::SetAtlas))
      .Property("spriteName", Via<UISprite>(&UISprite::SetSpriteName))
      .Property("spriteType", EnumVia<UISprite>(kSpriteTypes, &UISprite::SetType))
      .Property("fillDirection", EnumVia<UISprite>(kFillDirections, &UISprite::SetFillDirection))
      .Property("fillAmount", Via<UISprite>(&UISprite::SetFillAmount))
      .Property("invert", Via<UISprite>(&UISprite::SetInvert))
      .Property("flip", EnumVia<UISprite>(kFlips, &UISprite::SetFlip));

  auto texture = engine::ComponentRegistry::Register<UITexture>("UITexture");
  WidgetProperties(texture);
  texture.Property("mainTexture", Via<UITexture>(&UITexture::SetTextureName))
      .Property("uvRect", Via<UITexture>(&UITexture::SetUvRect));

  engine::ComponentRegistry::Register<UIPanel>("UIPanel")
      .Property("depth", Via<UIPanel>(&UIPanel::SetDepth))
      .Property("alpha", Via<UIPanel>(&UIPanel::SetAlpha))
      .Property("sortingOrder", Via<UIPanel>(&UIPanel::SetSortingOrder))
      .Property("clipping", EnumVia<UIPanel>(kClipping, &UIPanel::SetClipping))
      .Property("baseClipRegion", Via<UIPanel>(&UIPanel::SetBaseClipRegion))
      .Property("clipOffset", Via<UIPanel>(&UIPanel::SetClipOffset))
      .Property("clipSoftness", Via<UIPanel>(&UIPanel::SetClipSoftness))
      .Field("cullWhileDragging", &UIPanel::cullWhileDragging);
}

void RegisterInput() {
  engine::ComponentRegistry::Register<UIButton>("UIButton")
      .Property("isEnabled", Via<UIButton>(&UIButton::SetIsEnabled))
      .Field("tweenTarget", &UIButton::tweenTargetPath)
      .Field("normalSprite", &UIButton::normalSprite)
      .Field("hoverSprite", &UIButton::hoverSprite)
      .Field("pressedSprite", &UIButton::pressedSprite)
      .Field("disabledSprite", &UIButton::disabledSprite)
      .Property("hover", ColorField(&UIButton::hover))
      .Property("pressed", ColorField(&UIButton::pressed))
      .Property("disabledColor", ColorField(&UIButton::disabledColor))
      .Property("defaultColor", ColorVia<UIButton>(&UIButton::SetDefaultColor));
  engine::ComponentRegistry::Register<UIEventListener>("UIEventListener");
}

void RegisterRoot() {
  engine::ComponentRegistry::Register<UIRoot>("UIRoot")
      .Property("scalingStyle", EnumField(kScaling, &UIRoot::scalingStyle))
      .Field("manualWidth", &UIRoot::manualWidth)
      .Field("manualHeight", &UIRoot::manualHeight)
      .Field("minimumHeight", &UIRoot::minimumHeight)
      .Field("maximumHeight", &UIRoot::maximumHeight)
      .Field("fitWidth", &UIRoot::fitWidth)
      .Field("fitHeight", &UIRoot::fitHeight);
  engine::ComponentRegistry::Register<UICamera>("UICamera")
      .Field("orthographicSize", &UICamera::orthographicSize)
      .Field("nearClipPlane", &UICamera::nearClipPlane)
      .Field("farClipPlane", &UICamera::farClipPlane)
      .Field("depth", &UICamera::depth)
      .Field("cullingMask", &UICamera::cullingMask);
  engine::ComponentRegistry::Register<SpringPosition>("SpringPosition")
      .Field("target", &SpringPosition::target)
      .Field("strength", &SpringPosition::strength)
      .Field("worldSpace", &SpringPosition::worldSpace)
      .Field("ignoreTimeScale", &SpringPosition::ignoreTimeScale)
      .Field("updateScrollView", &SpringPosition::updateScrollView)
      .Property("enabled", Via<SpringPosition>(&engine::Behaviour::SetEnabled));
}

}  // namespace

void RegisterTypes() {
  RegisterDrawn();
  RegisterInput();
  RegisterRoot();
}

}  // namespace widgets

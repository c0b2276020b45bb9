// Registration of the toolkit's components for templates: type names are the class names,
// properties the names of the members they set. Colours take "RRGGBB[AA]" or numbers,
// enumerations their member names, object references a path from the component's object.
#include <array>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/PropertyValue.h"
#include "platform/widgets/Widgets.h"

namespace widgets {

namespace {

// Each builder is tied to one component class, so the functions handed to it take a T&. The
// helpers below turn a setter or a member into such a function, which returns false when the text
// cannot be read.
template <class T>
using Builder = engine::ComponentRegistry::TypeBuilder<T>;

// A property set through a setter method (of T or of a base of T).
template <class T, class B, class Arg>
std::function<bool(T&, std::string_view)> Via(void (B::*set)(Arg)) {
  // T is named by the caller while B and Arg are deduced from the setter.
  // Via<UILabel>(&UIWidget::SetDepth) would therefore give a function on UILabel that calls the
  // inherited setter.
  return [set](T& component, std::string_view text) {
    using V = std::decay_t<Arg>;
    // A setter that takes a string_view receives the text as it stands, so nothing can fail to
    // parse and the result is true.
    if constexpr (std::is_same_v<V, std::string_view>) {
      (component.*set)(text);
      return true;
    } else {
      // Parsed into a local first, so text that cannot be read never reaches the setter and the
      // component keeps its value. The decayed type is needed because a setter may take a const
      // reference, which could not be filled in.
      V value{};
      if (!engine::ParsePropertyValue(text, value)) return false;
      (component.*set)(value);
      return true;
    }
  };
}

template <class T, class B>
std::function<bool(T&, std::string_view)> ColorVia(void (B::*set)(const Color&)) {
  // Color is only another name for glm::vec4, so Via would compile here too, but it would bypass
  // ParseColor and with it the hex forms.
  return [set](T& component, std::string_view text) {
    auto color = ParseColor(text);
    if (!color) return false;
    (component.*set)(*color);
    return true;
  };
}

template <class T>
std::function<bool(T&, std::string_view)> ColorField(Color T::*field) {
  // Writes the member directly, for colours that have no setter to run. Use ColorVia where a
  // change must also have an effect, as UIWidget::SetColor has by counting it.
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
  // The name array is captured by reference and EnumNames holds only a span over it, so the array
  // must outlive the registered function. The arrays below have static storage; one local to a
  // registering function would be gone by the time a template is read.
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
  // Same lifetime rule for the names as in EnumVia. The value goes straight into the member, so no
  // setter runs.
  return [&names, field](T& component, std::string_view text) {
    auto value = EnumNames<E>{names}.Parse(text);
    if (!value) return false;
    component.*field = *value;
    return true;
  };
}

// In each of these arrays the position of a name is the enumeration value it yields: "Top" is at
// index 1 and gives Pivot::Top, as does the text "1". Inserting or reordering entries without the
// same change in the enumeration would silently shift the meaning of the others. This list repeats
// the one in ParsePivot, so the two have to change together.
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
constexpr std::array<std::string_view, 6> kMethods = {"Linear",    "EaseIn",   "EaseOut",
                                                      "EaseInOut", "BounceIn", "BounceOut"};
constexpr std::array<std::string_view, 3> kStyles = {"Once", "Loop", "PingPong"};
constexpr std::array<std::string_view, 3> kArrangements = {"Horizontal", "Vertical", "CellSnap"};
constexpr std::array<std::string_view, 5> kSortings = {"None", "Alphabetic", "Horizontal", "Vertical",
                                                       "Custom"};
constexpr std::array<std::string_view, 2> kTableDirections = {"Down", "Up"};
constexpr std::array<std::string_view, 4> kMovements = {"Horizontal", "Vertical", "Unrestricted", "Custom"};
constexpr std::array<std::string_view, 3> kDragEffects = {"None", "Momentum", "MomentumAndSpring"};
constexpr std::array<std::string_view, 4> kBarDirections = {"LeftToRight", "RightToLeft", "BottomToTop",
                                                            "TopToBottom"};
// The order differs from kPivots although the names are the same: index 0 is BottomLeft here and
// TopLeft there. The two arrays cannot stand in for each other.
constexpr std::array<std::string_view, 9> kSides = {
    "BottomLeft", "Left", "TopLeft", "Top", "TopRight", "Right", "BottomRight", "Bottom", "Center"};
constexpr std::array<std::string_view, 9> kTriggers = {"OnClick",      "OnHover",       "OnPress",
                                                       "OnHoverTrue",  "OnHoverFalse",  "OnPressTrue",
                                                       "OnPressFalse", "OnDoubleClick", "OnActivate"};
constexpr std::array<std::string_view, 3> kInputTypes = {"Standard", "AutoCorrect", "Password"};
constexpr std::array<std::string_view, 4> kValidations = {"None", "Integer", "Float", "Alphanumeric"};
constexpr std::array<std::string_view, 3> kEnableConditions = {"DoNothing", "EnableThenPlay",
                                                               "IgnoreDisabledState"};

// Enumerations whose values are not 0..n-1 in declaration order: text -> value.
std::optional<UIPlayTween::Direction> ParsePlayDirection(std::string_view text) {
  // EnumNames cannot serve here: it counts from 0 and rejects the minus sign of "-1". The match is
  // exact, so text with surrounding spaces or other capitals yields nothing.
  if (text == "Reverse" || text == "-1") return UIPlayTween::Direction::Reverse;
  if (text == "Toggle" || text == "0") return UIPlayTween::Direction::Toggle;
  if (text == "Forward" || text == "1") return UIPlayTween::Direction::Forward;
  return std::nullopt;
}
std::optional<UIPlayTween::DisableCondition> ParseDisableCondition(std::string_view text) {
  if (text == "DisableAfterReverse" || text == "-1")
    return UIPlayTween::DisableCondition::DisableAfterReverse;
  if (text == "DoNotDisable" || text == "0") return UIPlayTween::DisableCondition::DoNotDisable;
  if (text == "DisableAfterForward" || text == "1") return UIPlayTween::DisableCondition::DisableAfterForward;
  return std::nullopt;
}

template <class T, class E>
std::function<bool(T&, std::string_view)> ParsedField(std::optional<E> (*parse)(std::string_view),
                                                      E T::*field) {
  // For enumerations with a parse function of their own. E is deduced from both arguments, so a
  // function for one enumeration cannot be paired with a member of another.
  return [parse, field](T& component, std::string_view text) {
    auto value = parse(text);
    if (!value) return false;
    component.*field = *value;
    return true;
  };
}

template <class T>
void WidgetProperties(Builder<T>& b) {
  // Adds the inherited properties to the builder of a concrete widget class. Because they go
  // through the setters, their limits hold: a width of 1 on a plain UIWidget becomes 2, its
  // minWidth(). "color" and "alpha" overlap, since a colour replaces all four channels. Applying
  // alpha 0.5 and then "FF0000" ends with alpha 1, while the reverse order ends with 0.5.
  b.Property("depth", Via<T>(&UIWidget::SetDepth))
      .Property("color", ColorVia<T>(&UIWidget::SetColor))
      .Property("alpha", Via<T>(&UIWidget::SetAlpha))
      .Property("width", Via<T>(&UIWidget::SetWidth))
      .Property("height", Via<T>(&UIWidget::SetHeight))
      .Property("pivot", EnumVia<T>(kPivots, &UIWidget::SetPivot))
      .Property("enabled", Via<T>(&engine::Behaviour::SetEnabled));
}

void RegisterDrawn() {
  // Kept in a named variable because WidgetProperties takes the builder by non-const reference,
  // which a temporary cannot bind to.
  auto widget = engine::ComponentRegistry::Register<UIWidget>("UIWidget");
  WidgetProperties(widget);

  auto label = engine::ComponentRegistry::Register<UILabel>("UILabel");
  WidgetProperties(label);
  // Text, font size, overflow and alignment go through setters, while the Field entries name
  // members of the label that are filled directly. Keep a property on its setter when changing
  // this list, or the setter's other effects are lost.
  label.Property("text", Via<UILabel>(&UILabel::SetText))
      .Property("fontSize", Via<UILabel>(&UILabel::SetFontSize))
      .Property("overflowMethod", EnumVia<UILabel>(kOverflow, &UILabel::SetOverflowMethod))
      .Property("alignment", EnumVia<UILabel>(kAlignment, &UILabel::SetAlignment))
      .Field("supportEncoding", &UILabel::supportEncoding)
      .Field("maxLineCount", &UILabel::maxLineCount)
      .Field("spacingY", &UILabel::spacingY);

  auto sprite = engine::ComponentRegistry::Register<UISprite>("UISprite");
  WidgetProperties(sprite);
  // "fillDirection" takes the names in kFillDirections here, such as "Radial90"; the progress bars
  // use the same property name with kBarDirections, such as "LeftToRight".
  sprite.Property("atlas", Via<UISprite>(&UISprite::SetAtlas))
      .Property("spriteName", Via<UISprite>(&UISprite::SetSpriteName))
      .Property("spriteType", EnumVia<UISprite>(kSpriteTypes, &UISprite::SetType))
      .Property("fillDirection", EnumVia<UISprite>(kFillDirections, &UISprite::SetFillDirection))
      .Property("fillAmount", Via<UISprite>(&UISprite::SetFillAmount))
      .Property("invert", Via<UISprite>(&UISprite::SetInvert))
      .Property("flip", EnumVia<UISprite>(kFlips, &UISprite::SetFlip));

  auto texture = engine::ComponentRegistry::Register<UITexture>("UITexture");
  WidgetProperties(texture);
  // The property carries the texture's name as text and hands it to SetTextureName.
  texture.Property("mainTexture", Via<UITexture>(&UITexture::SetTextureName))
      .Property("uvRect", Via<UITexture>(&UITexture::SetUvRect));

  // The panel does not go through WidgetProperties: its depth and alpha use its own setters, and
  // width, height, color and pivot are not offered for it.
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
  // "tweenTarget" fills a path, not a reference, so the object has to be looked up later from that
  // text. Among the colours only "defaultColor" has a setter; the other three are plain members.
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
  // Has no properties, so a template can add the component by name but set nothing on it.
  engine::ComponentRegistry::Register<UIEventListener>("UIEventListener");
}

void RegisterRoot() {
  // These are plain members, so setting them from a template runs no code of the root.
  engine::ComponentRegistry::Register<UIRoot>("UIRoot")
      .Property("scalingStyle", EnumField(kScaling, &UIRoot::scalingStyle))
      .Field("manualWidth", &UIRoot::manualWidth)
      .Field("manualHeight", &UIRoot::manualHeight)
      .Field("minimumHeight", &UIRoot::minimumHeight)
      .Field("maximumHeight", &UIRoot::maximumHeight)
      .Field("fitWidth", &UIRoot::fitWidth)
      .Field("fitHeight", &UIRoot::fitHeight);
  // Only the orthographic size goes through a setter; the remaining camera values are written as
  // they are read.
  engine::ComponentRegistry::Register<UICamera>("UICamera")
      .Property("orthographicSize", Via<UICamera>(&UICamera::SetOrthographicSize))
      .Field("nearClipPlane", &UICamera::nearClipPlane)
      .Field("farClipPlane", &UICamera::farClipPlane)
      .Field("depth", &UICamera::depth)
      .Field("cullingMask", &UICamera::cullingMask);
  // "enabled" uses the setter inherited from Behaviour, which lets a template set up a spring that
  // is switched off and starts later.
  engine::ComponentRegistry::Register<SpringPosition>("SpringPosition")
      .Field("target", &SpringPosition::target)
      .Field("strength", &SpringPosition::strength)
      .Field("worldSpace", &SpringPosition::worldSpace)
      .Field("ignoreTimeScale", &SpringPosition::ignoreTimeScale)
      .Field("updateScrollView", &SpringPosition::updateScrollView)
      .Property("enabled", Via<SpringPosition>(&engine::Behaviour::SetEnabled));
}

template <class T>
void TweenProperties(Builder<T>& b) {
  // EnumField is given UITweener, not T, because the members belong to the base. The resulting
  // function takes a UITweener&, and a reference to a derived tween converts to it, so the builder
  // for T accepts it.
  b.Property("method", EnumField<UITweener>(kMethods, &UITweener::method))
      .Property("style", EnumField<UITweener>(kStyles, &UITweener::style))
      .Property("delay",
                [](T& t, std::string_view text) { return engine::ParsePropertyValue(text, t.delay); })
      .Property("duration",
                [](T& t, std::string_view text) { return engine::ParsePropertyValue(text, t.duration); })
      .Property(
          "ignoreTimeScale",
          [](T& t, std::string_view text) { return engine::ParsePropertyValue(text, t.ignoreTimeScale); })
      .Property("tweenGroup",
                [](T& t, std::string_view text) { return engine::ParsePropertyValue(text, t.tweenGroup); })
      .Property("enabled", Via<T>(&engine::Behaviour::SetEnabled));
}

void RegisterTweens() {
  // Each tween gets the shared timing properties first and then its own end values. The builder is
  // a named variable for the same reason as in RegisterDrawn.
  auto position = engine::ComponentRegistry::Register<TweenPosition>("TweenPosition");
  TweenProperties(position);
  position.Field("from", &TweenPosition::from)
      .Field("to", &TweenPosition::to)
      .Field("worldSpace", &TweenPosition::worldSpace);
  auto scale = engine::ComponentRegistry::Register<TweenScale>("TweenScale");
  TweenProperties(scale);
  scale.Field("from", &TweenScale::from)
      .Field("to", &TweenScale::to)
      .Field("updateTable", &TweenScale::updateTable);
  auto alpha = engine::ComponentRegistry::Register<TweenAlpha>("TweenAlpha");
  TweenProperties(alpha);
  alpha.Field("from", &TweenAlpha::from).Field("to", &TweenAlpha::to);
  auto color = engine::ComponentRegistry::Register<TweenColor>("TweenColor");
  TweenProperties(color);
  // Uses ColorField so that the end colours accept the hex forms, unlike the end values of the
  // other tweens, which are plain fields.
  color.Property("from", ColorField(&TweenColor::from)).Property("to", ColorField(&TweenColor::to));

  // "playDirection" and "disableWhenFinished" go through ParsedField because their values start at
  // -1; "trigger" and "ifDisabledOnPlay" count from 0 and can use name arrays.
  engine::ComponentRegistry::Register<UIPlayTween>("UIPlayTween")
      .Field("tweenTarget", &UIPlayTween::tweenTargetPath)
      .Field("tweenGroup", &UIPlayTween::tweenGroup)
      .Property("trigger", EnumField(kTriggers, &UIPlayTween::trigger))
      .Property("playDirection", ParsedField(&ParsePlayDirection, &UIPlayTween::playDirection))
      .Field("resetOnPlay", &UIPlayTween::resetOnPlay)
      .Field("resetIfDisabled", &UIPlayTween::resetIfDisabled)
      .Property("ifDisabledOnPlay", EnumField(kEnableConditions, &UIPlayTween::ifDisabledOnPlay))
      .Property("disableWhenFinished", ParsedField(&ParseDisableCondition, &UIPlayTween::disableWhenFinished))
      .Field("includeChildren", &UIPlayTween::includeChildren);
  // Code can start the same component through SpringPanel::Begin, as UpDownScrollView does; these
  // properties serve a template that places one itself.
  engine::ComponentRegistry::Register<SpringPanel>("SpringPanel")
      .Field("target", &SpringPanel::target)
      .Field("strength", &SpringPanel::strength)
      .Property("enabled", Via<SpringPanel>(&engine::Behaviour::SetEnabled));
}

// The template properties of a grid and of the grids derived from it.
template <class G>
engine::ComponentRegistry::TypeBuilder<G> GridProperties(engine::ComponentRegistry::TypeBuilder<G> builder) {
  // A pointer to an inherited member has the type of the base, even when written as
  // &UIGridExtend::cellWidth. The cast turns it into a pointer to a member of G, so that the
  // functions made from it take a G&. Applying .* to an lvalue yields a reference type, hence
  // remove_reference to recover the member's own type.
  auto field = [](auto UIGrid::*member) {
    return static_cast<std::remove_reference_t<decltype(std::declval<G&>().*member)> G::*>(member);
  };
  builder.Property("arrangement", EnumField(kArrangements, field(&UIGrid::arrangement)))
      .Property("sorting", EnumField(kSortings, field(&UIGrid::sorting)))
      .Property("pivot", EnumField(kPivots, field(&UIGrid::pivot)))
      .Field("maxPerLine", field(&UIGrid::maxPerLine))
      .Field("cellWidth", field(&UIGrid::cellWidth))
      .Field("cellHeight", field(&UIGrid::cellHeight))
      .Field("animateSmoothly", field(&UIGrid::animateSmoothly))
      .Field("hideInactive", field(&UIGrid::hideInactive))
      .Field("keepWithinPanel", field(&UIGrid::keepWithinPanel));
  // The builder is taken by value and handed back, so a temporary from Register can be passed in
  // and the caller can chain the properties of the derived class.
  return builder;
}

// The template properties of a scroll view and of the scroll views derived from it.
template <class S>
engine::ComponentRegistry::TypeBuilder<S> ScrollViewProperties(
    engine::ComponentRegistry::TypeBuilder<S> builder) {
  // The same conversion as in GridProperties, here from members of UIScrollView to members of S.
  auto field = [](auto UIScrollView::*member) {
    return static_cast<std::remove_reference_t<decltype(std::declval<S&>().*member)> S::*>(member);
  };
  builder.Property("movement", EnumField(kMovements, field(&UIScrollView::movement)))
      .Property("dragEffect", EnumField(kDragEffects, field(&UIScrollView::dragEffect)))
      .Field("restrictWithinPanel", field(&UIScrollView::restrictWithinPanel))
      .Field("disableDragIfFits", field(&UIScrollView::disableDragIfFits))
      .Field("momentumAmount", field(&UIScrollView::momentumAmount))
      .Field("customMovement", field(&UIScrollView::customMovement));
  return builder;
}

void RegisterLayout() {
  GridProperties(engine::ComponentRegistry::Register<UIGrid>("UIGrid"));
  // The derived grid takes the properties of UIGrid first and then adds two of its own.
  GridProperties(engine::ComponentRegistry::Register<UIGridExtend>("UIGridExtend"))
      .Field("isUseHightSerialize", &UIGridExtend::isUseHightSerialize)
      .Property("cellHeightList", [](UIGridExtend& grid, std::string_view text) {
        // Cleared first so that setting the property again replaces the heights instead of adding
        // to them.
        grid.m_cellHeightList.clear();
        std::istringstream in{std::string(text)};
        for (float h = 0.0f; in >> h;) grid.m_cellHeightList.push_back(h);
        // Tells a finished list from a broken one. "10 20 30" stores three heights, and the fourth
        // read stops at the end of the text, giving true. "10 x" stops at the letter before the
        // end and gives false, with the 10 already stored. Empty text gives an empty list and
        // true.
        return in.eof();
      });
  engine::ComponentRegistry::Register<LoopScrollView>("LoopScrollView");
  // Registered without a helper because no derived table shares these properties, so the member
  // pointers already have the right class. "pivot" and "cellAlignment" both read the names in
  // kPivots.
  engine::ComponentRegistry::Register<UITable>("UITable")
      .Field("columns", &UITable::columns)
      .Property("direction", EnumField(kTableDirections, &UITable::direction))
      .Property("sorting", EnumField(kSortings, &UITable::sorting))
      .Property("pivot", EnumField(kPivots, &UITable::pivot))
      .Property("cellAlignment", EnumField(kPivots, &UITable::cellAlignment))
      .Field("hideInactive", &UITable::hideInactive)
      .Field("keepWithinPanel", &UITable::keepWithinPanel)
      .Field("padding", &UITable::padding);
  ScrollViewProperties(engine::ComponentRegistry::Register<UIScrollView>("UIScrollView"));
  engine::ComponentRegistry::Register<UICenterOnChild>("UICenterOnChild");
  // "DragToRefresh" fills dragToRefreshPath. UpDownScrollView::Awake looks the indicator up by it,
  // so a path set after that has no effect. RefreshAction and GetMoreAction are functions and have
  // to be assigned in code.
  ScrollViewProperties(engine::ComponentRegistry::Register<UpDownScrollView>("UpDownScrollView"))
      .Field("CanDragToRefresh", &UpDownScrollView::CanDragToRefresh)
      .Field("CanDragToGetMore", &UpDownScrollView::CanDragToGetMore)
      .Field("DragToRefresh", &UpDownScrollView::dragToRefreshPath);
  // Each property carries a widget's name but fills its path; ResolveWidgets turns the paths into
  // references, with "." meaning the indicator's own object. A path left empty leaves its
  // reference empty. m_UpOrDown has no property and is set through SetRefreshTType.
  engine::ComponentRegistry::Register<UIViewDragToReferesh>("UIViewDragToReferesh")
      .Field("upAndDownSprite", &UIViewDragToReferesh::upAndDownSpritePath)
      .Field("rotateSprite", &UIViewDragToReferesh::rotateSpritePath)
      .Field("refreshLabel", &UIViewDragToReferesh::refreshLabelPath)
      .Field("lastRefreshLabel", &UIViewDragToReferesh::lastRefreshLabelPath)
      .Field("getMoreUpAndDown", &UIViewDragToReferesh::getMoreUpAndDownPath)
      .Field("getMoreRotate", &UIViewDragToReferesh::getMoreRotatePath)
      .Field("getMoreLabel", &UIViewDragToReferesh::getMoreLabelPath);
  engine::ComponentRegistry::Register<UIDragScrollView>("UIDragScrollView");
  engine::ComponentRegistry::Register<SpinWithMouse>("SpinWithMouse")
      .Field("target", &SpinWithMouse::targetPath)
      .Field("speed", &SpinWithMouse::speed);
  // "side" has to use kSides; kPivots would compile as well but give the wrong side for most
  // names.
  engine::ComponentRegistry::Register<UIAnchor>("UIAnchor")
      .Field("container", &UIAnchor::containerPath)
      .Property("side", EnumField(kSides, &UIAnchor::side))
      .Field("runOnlyOnce", &UIAnchor::runOnlyOnce)
      .Field("relativeOffset", &UIAnchor::relativeOffset)
      .Field("pixelOffset", &UIAnchor::pixelOffset);
}

template <class T>
void BarProperties(Builder<T>& b) {
  // The members are reached through a T&, so the same functions serve a bar and the classes
  // derived from it without converting member pointers.
  b.Property("value",
             [](T& bar, std::string_view text) {
               float v = 0.0f;
               if (!engine::ParsePropertyValue(text, v)) return false;
               // Goes through Set rather than writing a member, and only after the text was read,
               // so bad text leaves the bar as it was.
               bar.Set(v, false);
               return true;
             })
      .Property(
          "foregroundWidget",
          [](T& bar, std::string_view text) { return engine::ParsePropertyValue(text, bar.foregroundPath); })
      .Property(
          "backgroundWidget",
          [](T& bar, std::string_view text) { return engine::ParsePropertyValue(text, bar.backgroundPath); })
      .Property("thumb",
                [](T& bar, std::string_view text) { return engine::ParsePropertyValue(text, bar.thumbPath); })
      .Property(
          "numberOfSteps",
          [](T& bar, std::string_view text) { return engine::ParsePropertyValue(text, bar.numberOfSteps); })
      .Property("fillDirection", EnumField<UIProgressBar>(kBarDirections, &UIProgressBar::fillDirection));
}

void RegisterControls() {
  // "activeSprite" again stores a path. "group" is a plain field, so setting it runs no code of
  // the toggle.
  engine::ComponentRegistry::Register<UIToggle>("UIToggle")
      .Field("group", &UIToggle::group)
      .Field("startsActive", &UIToggle::startsActive)
      .Field("optionCanBeNone", &UIToggle::optionCanBeNone)
      .Field("activeSprite", &UIToggle::activeSpritePath)
      .Field("TabType", &UIToggle::TabType);
  engine::ComponentRegistry::Register<UIPopupList>("UIPopupList")
      .Field("textLabel", &UIPopupList::textLabelPath);
  // "label" names the widget by path, and the two enumerations accept a name or its index, so
  // "Password" and "2" mean the same input type.
  engine::ComponentRegistry::Register<UIInput>("UIInput")
      .Field("label", &UIInput::labelPath)
      .Field("defaultText", &UIInput::defaultText)
      .Field("characterLimit", &UIInput::characterLimit)
      .Property("inputType", EnumField(kInputTypes, &UIInput::inputType))
      .Property("validation", EnumField(kValidations, &UIInput::validation));
  auto bar = engine::ComponentRegistry::Register<UIProgressBar>("UIProgressBar");
  BarProperties(bar);
  // Needs its own registration although the properties are the same: the type name in a template
  // selects the class to create, and the functions are built for UISlider&.
  auto slider = engine::ComponentRegistry::Register<UISlider>("UISlider");
  BarProperties(slider);
}

}  // namespace

// The only function here visible outside the file. It has to run before a template that uses these
// type names is read. A new component belongs in one of the groups below, and a new group has to
// be called from here or its types stay unknown.
void RegisterTypes() {
  RegisterDrawn();
  RegisterInput();
  RegisterRoot();
  RegisterTweens();
  RegisterLayout();
  RegisterControls();
}

}  // namespace widgets

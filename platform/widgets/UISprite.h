// A picture from an atlas, named by sprite; a filled sprite shows a fraction of itself (progress
// bars, cool-down rings).
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/ObjectName.h"
#include "platform/widgets/UIWidget.h"

namespace widgets {

class UISprite : public UIWidget {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled, Advanced };
  enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
  enum class Flip { Nothing, Horizontally, Vertically, Both };

  UISprite() = default;
  UISprite(const UISprite&) = default;

  // The atlas by name (atlases are assets of the bundles; nothing is drawn headless).
  const std::string& atlas() const { return m_atlas.str(); }
  void SetAtlas(std::string_view value);
  const std::string& spriteName() const { return m_spriteName.str(); }
  // The name it shows answers at once, inline (draws set it plainly).
  void SetSpriteName(std::string_view value) {
    if (m_spriteName.str() != value) ChangeSpriteName(value);
  }

  Type type() const { return m_type; }
  void SetType(Type value);
  FillDirection fillDirection() const { return m_fillDirection; }
  void SetFillDirection(FillDirection value) { m_fillDirection = value; }
  // 0 to 1; only a Filled sprite shows it.
  float fillAmount() const { return m_fillAmount; }
  void SetFillAmount(float value);
  bool invert() const { return m_invert; }
  void SetInvert(bool value) { m_invert = value; }
  Flip flip() const { return m_flip; }
  void SetFlip(Flip value) { m_flip = value; }

 private:
  void ChangeSpriteName(std::string_view value);

  // Shared as the objects' names are: a copied sprite takes its source's two names for a count
  // step each instead of two strings (an atlas's and a sprite's names are most often longer than
  // a string holds in place); a name set later is its sprite's own.
  engine::ObjectName m_atlas;
  engine::ObjectName m_spriteName;
  Type m_type = Type::Simple;
  FillDirection m_fillDirection = FillDirection::Radial360;
  float m_fillAmount = 1.0f;
  bool m_invert = false;  // fills from the other end
  Flip m_flip = Flip::Nothing;
};

}  // namespace widgets

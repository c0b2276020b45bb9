// A line or block of text. The text keeps its colour mark-up ("[ff0000]red[-]", "[b]", ...) as
// written; printedText() is what a player reads, without the mark-up.
#pragma once

#include <string>
#include <string_view>

#include "platform/widgets/UIWidget.h"

namespace widgets {

class UILabel : public UIWidget {
 public:
  enum class Overflow { ShrinkContent, ClampContent, ResizeFreely, ResizeHeight };
  enum class Alignment { Automatic, Left, Center, Right, Justified };

  UILabel() = default;
  UILabel(const UILabel&) = default;

  const std::string& text() const { return m_text; }
  // The text it shows answers at once, inline (draws and steps set it plainly).
  void SetText(std::string_view value) {
    if (m_text != value) ChangeText(value);
  }
  // The text without mark-up when encoding is on, else as written.
  std::string printedText() const;

  int fontSize() const { return m_fontSize; }
  void SetFontSize(int value);
  Overflow overflowMethod() const { return m_overflow; }
  void SetOverflowMethod(Overflow value);
  Alignment alignment() const { return m_alignment; }
  void SetAlignment(Alignment value) { m_alignment = value; }
  // Mark-up is read (and left out of printedText) when on.
  bool supportEncoding = true;
  // 0: any number of lines.
  int maxLineCount = 0;
  int spacingY = 0;

  // What the label takes on the screen for its text: about half the font size per narrow
  // character and the whole size per wide one, one font size (plus spacing) per line. With
  // ResizeFreely the label takes that size; with ResizeHeight its height follows the lines the
  // text wraps into at its width.
  glm::vec2 printedSize() const;

  // Removes colour and style mark-up: [RRGGBB], [RRGGBBAA], [-], [b] [/b], [i] [/i], [u] [/u],
  // [s] [/s], [sub] [/sub], [sup] [/sup], [c] [/c], [url=...] [/url].
  // "[[]" stands for a plain "[" and is printed as one.
  static std::string StripSymbols(std::string_view text);
  // The text with every "[" written as "[[]", so that mark-up in it prints as plain text.
  static std::string EscapeSymbols(std::string_view text);
  // Appends EscapeSymbols(text) to `out`, for a text put together from several escaped parts.
  static void AppendEscaped(std::string& out, std::string_view text);

 private:
  void ChangeText(std::string_view value);
  void ProcessText();

  std::string m_text;   // as written, mark-up included
  int m_fontSize = 20;  // pixels
  Overflow m_overflow = Overflow::ShrinkContent;
  Alignment m_alignment = Alignment::Automatic;
};

}  // namespace widgets

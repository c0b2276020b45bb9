/*
 * Takes bracket mark-up out of text and estimates the room the rest needs. A changed text, font
 * size or overflow method runs ProcessText, which measures with printedSize and writes the size
 * back in the two resizing modes. supportEncoding, maxLineCount and spacingY are plain fields:
 * setting one does not measure again.
 */
#include "platform/widgets/UILabel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace widgets {

namespace {

bool IsHex(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The length of a mark-up symbol starting at `at` (a '['), or 0 when it is plain text.
size_t SymbolLength(std::string_view text, size_t at) {
  // The symbol ends at the first ']'. "[ff0000]" has six hex digits inside and gives 8; "[hello]"
  // gives 0 and is printed as written.
  const size_t close = text.find(']', at);
  if (close == std::string_view::npos) return 0;
  const std::string_view inner = text.substr(at + 1, close - at - 1);
  static constexpr std::string_view kStyles[] = {"-",  "b",   "/b",   "i",   "/i",   "u", "/u", "s",
                                                 "/s", "sub", "/sub", "sup", "/sup", "c", "/c", "/url"};
  for (auto style : kStyles) {
    if (inner == style) return close - at + 1;
  }
  if ((inner.size() == 6 || inner.size() == 8) && std::all_of(inner.begin(), inner.end(), IsHex)) {
    return close - at + 1;
  }
  if (inner.starts_with("url=")) return close - at + 1;
  return 0;
}

// Advance of one UTF-8 sequence starting with `lead`: narrow for ASCII, wide otherwise.
float Advance(unsigned char lead, int fontSize) {
  return lead < 0x80 ? static_cast<float>(fontSize) * 0.5f : static_cast<float>(fontSize);
}

}  // namespace

std::string UILabel::StripSymbols(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    // Tested before SymbolLength, which would take "[[]" for plain text and print all three
    // characters. "[[]b]" prints "[b]".
    if (text.substr(i, 3) == "[[]") {
      out.push_back('[');
      i += 3;
      continue;
    }
    if (text[i] == '[') {
      if (size_t n = SymbolLength(text, i); n > 0) {
        i += n;
        continue;
      }
    }
    out.push_back(text[i++]);
  }
  return out;
}

std::string UILabel::EscapeSymbols(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendEscaped(out, text);
  return out;
}

// Only '[' is escaped, since a ']' alone opens nothing: "a[b]" becomes "a[[]b]". `text` must not
// point into `out`, because appending may move its buffer.
void UILabel::AppendEscaped(std::string& out, std::string_view text) {
  // The runs between brackets go over whole; most texts have no bracket at all.
  for (std::size_t bracket = text.find('['); bracket != std::string_view::npos; bracket = text.find('[')) {
    out.append(text.substr(0, bracket));
    out.append("[[]");
    text.remove_prefix(bracket + 1);
  }
  out.append(text);
}

void UILabel::ChangeText(std::string_view value) {
  m_text = std::string(value);
  ProcessText();
  MarkAsChanged();
}

std::string UILabel::printedText() const {
  return supportEncoding ? StripSymbols(m_text) : m_text;
}

void UILabel::SetFontSize(int value) {
  value = std::max(value, 1);
  if (m_fontSize == value) return;
  m_fontSize = value;
  ProcessText();
  MarkAsChanged();
}

void UILabel::SetOverflowMethod(Overflow value) {
  if (m_overflow == value) return;
  m_overflow = value;
  ProcessText();
  MarkAsChanged();
}

glm::vec2 UILabel::printedSize() const {
  const std::string printed = printedText();
  // With ResizeFreely the width is a result of this measurement, so it must not limit the lines; 0
  // turns wrapping off.
  const float wrapWidth = m_overflow == Overflow::ResizeFreely ? 0.0f : static_cast<float>(width());
  float widest = 0.0f;
  float line = 0.0f;
  int lines = printed.empty() ? 0 : 1;
  for (size_t i = 0; i < printed.size(); ++i) {
    const auto c = static_cast<unsigned char>(printed[i]);
    if (c == '\n') {
      widest = std::max(widest, line);
      line = 0.0f;
      ++lines;
      continue;
    }
    if ((c & 0xC0) == 0x80) continue;  // continuation byte: counted with its lead
    const float advance = Advance(c, m_fontSize);
    // The test for a non-empty line lets a character wider than the label stay on its line instead
    // of leaving an empty one before it. At font size 20 and width 35, "abcd" reaches 30, then
    // wraps before "d".
    if (wrapWidth > 0.0f && line > 0.0f && line + advance > wrapWidth) {
      widest = std::max(widest, line);
      line = 0.0f;
      ++lines;
    }
    line += advance;
  }
  widest = std::max(widest, line);
  if (maxLineCount > 0) lines = std::min(lines, maxLineCount);
  // Spacing lies between lines only: three lines of 20 with spacing 4 take 68. No lines is a
  // separate case, as the formula would give -spacingY.
  const float height = lines == 0 ? 0.0f : static_cast<float>(lines * m_fontSize + (lines - 1) * spacingY);
  return {widest, height};
}

void UILabel::ProcessText() {
  if (m_overflow != Overflow::ResizeFreely && m_overflow != Overflow::ResizeHeight) return;
  const glm::vec2 size = printedSize();
  // Rounded up so that the text fits: three narrow characters at size 15 measure 22.5 and get 23.
  if (m_overflow == Overflow::ResizeFreely) SetWidth(static_cast<int>(std::ceil(size.x)));
  SetHeight(static_cast<int>(std::ceil(size.y)));
}

}  // namespace widgets

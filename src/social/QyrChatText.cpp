/*
 * Turns raw chat lines into what the chat windows show: a map point, coloured label text, an age
 * and a one-line preview. The parsers answer malformed input with an empty optional, 0 or false,
 * so a caller needs no check of its own beforehand. WriteMessageByDate joins several of them: it
 * tests for a system line, then for a blocked sender, and only then builds tag, name and text.
 * None of the functions keeps state between calls. Escaping comes before colour markup is added,
 * since markup escaped afterwards would show as plain characters.
 */
#include "social/QyrChatText.h"

#include <cctype>
#include <charconv>

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "platform/widgets/UILabel.h"
#include "social/QyrChatController.h"
#include "social/QyrChatViewCell.h"

namespace chattext {

namespace {

// At text[at]: the letter (any case), ":" and one to three digits; the position after them.
std::optional<std::size_t> Field(std::string_view text, std::size_t at, char letter, int& value) {
  // A letter in the last place has no room for its colon, so both reads below stay inside the
  // text.
  if (at + 1 >= text.size()) return std::nullopt;
  if (std::toupper(static_cast<unsigned char>(text[at])) != letter || text[at + 1] != ':')
    return std::nullopt;
  std::size_t end = at + 2;
  value = 0;
  // Stopping after three digits keeps value at 999 or less. In "K:1234 X:1 Y:1 Z:1" the 4 is left
  // over, and PointAt fails because it stands where the space must be.
  while (end < text.size() && end - (at + 2) < 3 && std::isdigit(static_cast<unsigned char>(text[end]))) {
    value = value * 10 + (text[end] - '0');
    ++end;
  }
  if (end == at + 2) return std::nullopt;
  return end;
}

// The coordinate starting at text[at], or none.
std::optional<MapPoint> PointAt(std::string_view text, std::size_t at) {
  MapPoint point;
  std::size_t next = at;
  // The two arrays run in step: the number after letters[i] is written through values[i].
  const char letters[] = {'K', 'X', 'Y', 'Z'};
  int* values[] = {&point.K, &point.X, &point.Y, &point.Z};
  for (int i = 0; i < 4; ++i) {
    if (i > 0) {
      if (next >= text.size() || text[next] != ' ') return std::nullopt;
      ++next;
    }
    const auto end = Field(text, next, letters[i], *values[i]);
    if (!end) return std::nullopt;
    next = *end;
  }
  point.text = std::string(text.substr(at, next - at));
  return point;
}

}  // namespace

bool IsSystemLine(const DataModel::QyrWorldChatJson& line) {
  const std::size_t bar = line.Message.find('_');
  if (bar == std::string::npos) return false;
  // The underscore is part of the comparison: "Hi_all" compares "Hi_" with Key_Sys.
  return std::string_view(line.Message).substr(0, bar + 1) == QyrChatController::Key_Sys;
}

std::optional<MapPoint> FindMapPoint(std::string_view text) {
  // The last start at which a coordinate is written; each try reads at most 23 characters.
  for (std::size_t at = text.size(); at-- > 0;) {
    if (std::toupper(static_cast<unsigned char>(text[at])) != 'K') continue;
    // A K that starts no coordinate, as in "OK", only moves the search one place back.
    if (auto point = PointAt(text, at)) return point;
  }
  return std::nullopt;
}

std::string ColouredText(std::string_view text, const std::string& coordinate) {
  const std::string escaped = widgets::UILabel::EscapeSymbols(text);
  // The search runs in the escaped text, so the coordinate needs the same escaping to be found
  // there.
  const std::string target = widgets::UILabel::EscapeSymbols(coordinate);
  if (target.empty()) return escaped;
  std::string out;
  out.reserve(escaped.size() + 16);
  std::size_t from = 0;
  for (std::size_t at = escaped.find(target); at != std::string::npos; at = escaped.find(target, from)) {
    out.append(escaped, from, at - from);
    out += "[ff0000]" + target + "[-]";
    // Continuing behind the match keeps occurrences from overlapping and the markup just written
    // out of the search.
    from = at + target.size();
  }
  out.append(escaped, from);
  return out;
}

int64_t SendSeconds(std::string_view messageId) {
  const std::size_t bar = messageId.find('_');
  if (bar == std::string_view::npos) return 0;
  std::string_view rest = messageId.substr(bar + 1);
  // Without a second "_" find gives npos and the whole rest is kept; "12_1700_3" leaves "1700".
  rest = rest.substr(0, rest.find('_'));
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
  // The number must fill the whole part, so "17a" gives 0, as does a value too large for int64_t.
  if (error != std::errc() || end != rest.data() + rest.size() || rest.empty()) return 0;
  return seconds;
}

std::string AgeText(int64_t age) {
  // A line stamped ahead of the server clock counts as zero seconds old.
  if (age < 0) return StringUtils::Format(LanguageString::GetLang("chat_basic_001"), std::string("0"));
  // Units go from large to small and the division drops the remainder: 90000 gives 1 day, 7200
  // gives 2 hours, 119 gives 1 minute.
  if (age > 86400) return StringUtils::Format(LanguageString::GetLang("chat_basic_004"), age / 86400);
  if (age > 3600) return StringUtils::Format(LanguageString::GetLang("chat_basic_003"), age / 3600);
  if (age < 60) return StringUtils::Format(LanguageString::GetLang("chat_basic_001"), age);
  return StringUtils::Format(LanguageString::GetLang("chat_basic_002"), age / 60);
}

std::optional<int64_t> SenderId(const DataModel::QyrWorldChatJson& line) {
  int64_t id = 0;
  const std::string& text = line.ID;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  // from_chars stops at the first non-digit without an error, so the end is checked too: "12a" is
  // no id.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return id;
}

std::string TagPrefix(const std::string& asn) {
  std::string prefix;
  AppendTagPrefix(prefix, asn);
  return prefix;
}

void AppendTagPrefix(std::string& out, const std::string& asn) {
  if (asn.empty()) return;
  out.append("[[]");  // the tag's own bracket, escaped
  widgets::UILabel::AppendEscaped(out, asn);
  out.push_back(']');
}

std::string GettMessageByDaate(const DataModel::QyrWorldChatJson& line) {
  std::string text;
  WriteMessageByDate(line, text);
  return text;
}

void WriteMessageByDate(const DataModel::QyrWorldChatJson& line, std::string& out) {
  // Cleared first, so the return for a blocked sender leaves out empty. out must not be one of the
  // line's own strings, which would be wiped before being read.
  out.clear();
  // Tested before the blacklist, so a system line is written whoever posted it.
  if (IsSystemLine(line)) {
    out.assign(QyrChatViewCellSys::getSysStr(line));
    return;
  }
  const auto chat = QyrChatController::Instance();
  const auto sender = SenderId(line);
  if (chat && sender && chat->CheckUserInBlackList(*sender)) return;
  // One text put together in place: escaping goes character by character, so the parts escaped
  // one by one give the escape of the whole.
  out.reserve(line.asn.size() + line.Name.size() + line.Message.size() + 8);
  AppendTagPrefix(out, line.asn);
  widgets::UILabel::AppendEscaped(out, line.Name);
  // With asn "AB", name "Li" and message "hi" the result is "[[]AB]Li:hi".
  out.push_back(':');
  widgets::UILabel::AppendEscaped(out, line.Message);
}

}  // namespace chattext

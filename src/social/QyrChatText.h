// The texts the chat windows make of a line: the system-line test, the map point a line names,
// the coordinate's colouring, the line's age and the button's preview.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "player/DataModel.h"

namespace chattext {

// A map point named in a line: "K:k X:x Y:y Z:z", each one to three digits, any letter case.
struct MapPoint {
  std::string text;  // the coordinate as written in the line
  int K = 0, X = 0, Y = 0, Z = 0;
};

// Whether the line's text begins with the system tag (the part before the first "_", and "_").
bool IsSystemLine(const DataModel::QyrWorldChatJson& line);
// The last map point of the text; none without one. One pass over the text, a few characters
// of look-ahead at each position.
std::optional<MapPoint> FindMapPoint(std::string_view text);
// The text escaped for a label, every occurrence of the coordinate text in red.
std::string ColouredText(std::string_view text, const std::string& coordinate);
// The send time of a line id "<n>_<seconds>[_...]", 0 when missing or not a number.
int64_t SendSeconds(std::string_view messageId);
// The localised age of a line, from its age in whole seconds.
std::string AgeText(int64_t ageSeconds);
// The sender id of a line, or none when it is no decimal number.
std::optional<int64_t> SenderId(const DataModel::QyrWorldChatJson& line);
// The sender's tag as a name prefix ("[tag]", escaped), empty without one.
std::string TagPrefix(const std::string& asn);
// Appends TagPrefix(asn) to `out`.
void AppendTagPrefix(std::string& out, const std::string& asn);
// The chat button's preview of a line: the system sentence, nothing for a blocked sender, else
// tag, name, ":" and the text, escaped.
std::string GettMessageByDaate(const DataModel::QyrWorldChatJson& line);
// The same preview written into out, replacing what it held: a caller that keeps out from one
// preview to the next makes no new text.
void WriteMessageByDate(const DataModel::QyrWorldChatJson& line, std::string& out);

}  // namespace chattext

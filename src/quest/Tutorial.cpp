/*
 * Builds overlay steps from guide table rows, turning whole-number sizes and offsets into floats
 * and the text position into a vector.
 */
#include "quest/Tutorial.h"

#include <charconv>
#include <string_view>

#include "data/QuestTables.h"

namespace {

// The whole text must be one number: "-40" passes, while "", " 40" and "40px" fail.
bool ToInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// "120,-40" gives (120, -40); "120" and "1,2,3" give (0, 0) for their comma count; "a,5" gives (0,
// 100).
glm::vec2 ParsePosition(std::string_view text) {
  if (text.empty()) return {0.0f, 0.0f};
  const auto comma = text.find(',');
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
    return {0.0f, 0.0f};
  int x = 0;
  int y = 0;
  if (!ToInt(text.substr(0, comma), x) || !ToInt(text.substr(comma + 1), y)) return {0.0f, 100.0f};
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

// The button reference stays empty here; the overlay fills it when it finds the target.
Tutorial Tutorial::FromRow(const GuideConfigData& row) {
  Tutorial step;
  step.id = row.id;
  step.tutorialID = row.tutorialID;
  step.m_type = row.m_type;
  step.m_armName = row.m_armName;
  step.m_uiIndex = row.m_uiIndex;
  step.m_width = static_cast<float>(row.m_width);
  step.m_height = static_cast<float>(row.m_height);
  step.offsetx = static_cast<float>(row.offsetx);
  step.offsety = static_cast<float>(row.offsety);
  step.m_pointAngle = row.m_pointAngle;
  step.buttonIndex = row.buttonIndex;
  step.leadFrameContent = row.leadFrameContent;
  step.frameContentPos = ParsePosition(row.frameContentPos);
  return step;
}

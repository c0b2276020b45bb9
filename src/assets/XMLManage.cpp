/*
 * Wraps pugixml so that callers get empty results or fixed fallback values where an element or
 * attribute is missing. The number readers fetch the attribute's text and pass it to one strict
 * parser; the vector reader applies the same strictness to each of its three parts.
 */
#include "assets/XMLManage.h"

#include <charconv>
#include <sstream>

#include "platform/engine/AtomicFile.h"
#include "platform/engine/Debug.h"

namespace {

// The text without the spaces around it, as the number readers of the format allow.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The trimmed text must be a number to its last character: " 12 " gives 12, while "12px", an
// overflowing value or "3.5" read as an int give -1. A stored -1 looks the same as a failure; a
// caller that must tell them apart can use GetAttribute.
template <class T>
T Parse(const std::string& raw) {
  const std::string text = Trimmed(raw);
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc{} || end != text.data() + text.size()) return T(-1);
  return value;
}

}  // namespace

pugi::xml_node XMLManage::GetXElement(pugi::xml_node element, const std::string& name) {
  if (!element) return {};
  // find_node visits only the descendants, so the element itself is tested first.
  if (element.type() == pugi::node_element && name == element.name()) return element;
  return element.find_node(
      [&](pugi::xml_node node) { return node.type() == pugi::node_element && name == node.name(); });
}

std::vector<pugi::xml_node> XMLManage::GetXElementList(pugi::xml_node element, const std::string& name) {
  std::vector<pugi::xml_node> list;
  if (!element) return list;
  for (auto child : element.children()) {
    // Only direct children are looked at, unlike GetXElement; comments and text nodes are left out
    // even for "*".
    if (child.type() == pugi::node_element && (name == "*" || name == child.name())) list.push_back(child);
  }
  return list;
}

std::string XMLManage::GetXElementAttributeStr(pugi::xml_node element, const std::string& attribute) {
  return element ? element.attribute(attribute.c_str()).value() : "";
}

pugi::xml_attribute XMLManage::GetAttribute(pugi::xml_node element, const std::string& attribute) {
  return element ? element.attribute(attribute.c_str()) : pugi::xml_attribute();
}

int XMLManage::GetXElementAttributeInt(pugi::xml_node element, const std::string& attribute) {
  return Parse<int>(GetXElementAttributeStr(element, attribute));
}

long long XMLManage::GetXElementAttributeLong(pugi::xml_node element, const std::string& attribute) {
  return Parse<long long>(GetXElementAttributeStr(element, attribute));
}

double XMLManage::GetXElementAttributeDouble(pugi::xml_node element, const std::string& attribute) {
  return Parse<double>(GetXElementAttributeStr(element, attribute));
}

float XMLManage::GetXElementAttributeFloat(pugi::xml_node element, const std::string& attribute) {
  return Parse<float>(GetXElementAttributeStr(element, attribute));
}

glm::vec3 XMLManage::GetXElementAttributeVector3(pugi::xml_node element, const std::string& attribute) {
  const std::string text = GetXElementAttributeStr(element, attribute);
  glm::vec3 value(0.0f);
  std::size_t start = 0;
  for (int i = 0; i < 3; ++i) {
    const auto comma = text.find(',', start);
    // The first two numbers must be followed by a comma and the third must not: "1,2" fails at the
    // second, "1,2,3,4" at the third.
    if ((i < 2) == (comma == std::string::npos)) return glm::vec3(0.0f);
    const std::string part =
        Trimmed(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    float number = 0;
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (part.empty() || ec != std::errc{} || end != part.data() + part.size()) return glm::vec3(0.0f);
    value[i] = number;
    // After the third number comma is npos and this wraps to 0, but the loop ends before start is
    // used again.
    start = comma + 1;
  }
  return value;
}

bool XMLManage::SaveXElementToFile(const std::string& path, pugi::xml_node element) {
  std::ostringstream text;
  // Raw format adds no indentation or line breaks, and printing a node writes no XML declaration.
  element.print(text, "", pugi::format_raw, pugi::encoding_utf8);
  if (auto error = engine::WriteFileAtomically(path, text.str(), engine::FileAccess::Shared)) {
    engine::Debug::LogError("cannot write " + path + ": " + *error);
    return false;
  }
  return true;
}

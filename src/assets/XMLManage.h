// The XML operations of the extra-resource download, over pugixml: finding elements, reading
// attributes as text or numbers, and saving an element to a file.
#pragma once

#include <glm/vec3.hpp>
#include <pugixml.hpp>
#include <string>
#include <vector>

class XMLManage {
 public:
  // The first element of that name among the element and its descendants, or none.
  static pugi::xml_node GetXElement(pugi::xml_node element, const std::string& name);
  // The child elements of that name ("*": every child element); empty for no element.
  static std::vector<pugi::xml_node> GetXElementList(pugi::xml_node element, const std::string& name);
  // The attribute's text; empty when the element or the attribute is missing.
  static std::string GetXElementAttributeStr(pugi::xml_node element, const std::string& attribute);
  static pugi::xml_attribute GetAttribute(pugi::xml_node element, const std::string& attribute);
  // The parsed value; -1 when the attribute is missing, empty or not a number.
  static int GetXElementAttributeInt(pugi::xml_node element, const std::string& attribute);
  static long long GetXElementAttributeLong(pugi::xml_node element, const std::string& attribute);
  static double GetXElementAttributeDouble(pugi::xml_node element, const std::string& attribute);
  static float GetXElementAttributeFloat(pugi::xml_node element, const std::string& attribute);
  // Three comma-separated numbers; the zero vector otherwise.
  static glm::vec3 GetXElementAttributeVector3(pugi::xml_node element, const std::string& attribute);
  // Writes the element's text to the file as UTF-8, replacing it; whether it was written.
  static bool SaveXElementToFile(const std::string& path, pugi::xml_node element);
};

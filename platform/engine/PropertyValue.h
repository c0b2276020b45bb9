// Text forms of values in data files (template attributes, component properties): numbers as
// written, booleans "true"/"false"/"1"/"0", vectors as numbers separated by spaces or commas.
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>

namespace engine {

// Each returns false, leaving `out` alone, when the text does not parse as a whole.
bool ParsePropertyValue(std::string_view text, std::string& out);
bool ParsePropertyValue(std::string_view text, bool& out);
bool ParsePropertyValue(std::string_view text, int& out);
bool ParsePropertyValue(std::string_view text, float& out);
bool ParsePropertyValue(std::string_view text, double& out);
bool ParsePropertyValue(std::string_view text, glm::vec2& out);
bool ParsePropertyValue(std::string_view text, glm::vec3& out);
bool ParsePropertyValue(std::string_view text, glm::vec4& out);

}  // namespace engine

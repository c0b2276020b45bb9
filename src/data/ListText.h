// The list columns of the tables: texts such as "100|20|5" or "2001|3,2002|1", split at their
// separators, and their pieces read as numbers.
#pragma once

#include <string_view>
#include <vector>

// The pieces between the separators, empty ones included: "" gives one empty piece and "a|"
// gives "a" and "".
std::vector<std::string_view> SplitListText(std::string_view text, char separator);

// A piece read as a decimal number. A piece that is not one is a data error: it gives 0 and a
// warning naming the column it came from.
float ListPieceFloat(std::string_view piece, std::string_view column);
int ListPieceInt(std::string_view piece, std::string_view column);
// The same, for a piece that is left out when it is not a number: false (and the warning) then.
bool ListPieceIntOrSkip(std::string_view piece, std::string_view column, int& value);
bool ListPieceFloatOrSkip(std::string_view piece, std::string_view column, float& value);

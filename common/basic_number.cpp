// Placeholder until the number forms are built.
#include "common/basic_number.h"

#include <cstdlib>

namespace common {

std::string basicNumber(float value) { return " " + std::to_string(value); }
std::string basicNumberDouble(double value) { return " " + std::to_string(value); }
double basicValue(const std::string& text) { return std::atof(text.c_str()); }

}  // namespace common

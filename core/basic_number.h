// Numbers in the usual print form of the era's BASIC: a blank before a
// positive number (a minus sign before a negative one), at most 7
// significant digits in single precision and 16 in double precision, no
// trailing zeros after the point, no point without a fraction, ".5" without
// a leading zero, and exponent form (1E+07, 1.5D-05) where the digits would
// not fit.
#pragma once

#include <string>

namespace core {

std::string basicNumber(float value);        // single precision: " 12.5", "-3", " 1E+07"
std::string basicNumberDouble(double value);  // double precision: " 1D+17" style exponents
// The value of a text as BASIC's VAL reads it: blanks skipped wherever they
// stand, an optional sign, digits, point, exponent (E or D); 0 when nothing
// reads.
double basicValue(const std::string& text);

}  // namespace core

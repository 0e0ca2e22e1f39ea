#include "core/basic_number.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace core {

namespace {

// The first `digits` significant digits of `magnitude` (above 0), a tie
// rounded up as the print form does (1234568.5 gives 1234569), and the
// decimal exponent of the first digit.
std::string roundedDigits(double magnitude, int digits, int& exponent) {
  // Every digit of the binary value (a double has at most 767), so that the
  // rounding sees a tie as a tie.
  char buffer[1024];
  std::snprintf(buffer, sizeof buffer, "%.800e", magnitude);
  std::string all;
  const char* p = buffer;
  for (; *p && *p != 'e'; ++p)
    if (std::isdigit(static_cast<unsigned char>(*p))) all += *p;
  exponent = *p == 'e' ? std::atoi(p + 1) : 0;
  std::string kept = all.substr(0, std::size_t(digits));
  if (all.size() > kept.size() && all[kept.size()] >= '5') {
    int i = int(kept.size()) - 1;
    for (; i >= 0 && kept[std::size_t(i)] == '9'; --i) kept[std::size_t(i)] = '0';
    if (i >= 0) {
      ++kept[std::size_t(i)];
    } else {
      kept.insert(kept.begin(), '1');
      kept.pop_back();
      ++exponent;
    }
  }
  return kept;
}

// `value` with `digits` significant digits: the form is plain when it needs
// no more digits than that (so 1E-07 is ".0000001" in single precision and
// 1E-08 is "1E-08"), else a mantissa and the exponent after `letter`.
std::string printForm(double value, int digits, char letter) {
  if (std::isnan(value)) value = 0;
  const char* sign = std::signbit(value) && value != 0 ? "-" : " ";
  if (value == 0) return " 0";
  int exponent = 0;
  std::string mantissa = roundedDigits(std::fabs(value), digits, exponent);
  while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
  const int count = int(mantissa.size());

  std::string out = sign;
  if (exponent >= 0 && exponent < digits) {
    const std::size_t whole = std::size_t(exponent + 1);
    if (std::size_t(count) <= whole) return out + mantissa + std::string(whole - count, '0');
    return out + mantissa.substr(0, whole) + "." + mantissa.substr(whole);
  }
  if (exponent < 0 && -exponent - 1 + count <= digits)
    return out + "." + std::string(std::size_t(-exponent - 1), '0') + mantissa;

  out += mantissa.substr(0, 1);
  if (count > 1) out += "." + mantissa.substr(1);
  char tail[16];
  std::snprintf(tail, sizeof tail, "%c%c%02d", letter, exponent < 0 ? '-' : '+', std::abs(exponent));
  return out + tail;
}

}  // namespace

std::string basicNumber(float value) {
  // The print form has no infinity: the largest single-precision value stands in.
  if (std::isinf(value))
    value = std::copysign(std::numeric_limits<float>::max(), value);
  return printForm(double(value), 7, 'E');
}

std::string basicNumberDouble(double value) {
  if (std::isinf(value))
    value = std::copysign(std::numeric_limits<double>::max(), value);
  return printForm(value, 16, 'D');
}

double basicValue(const std::string& spaced) {
  // VAL reads past blanks, tabs and line feeds wherever they stand: "1 000"
  // is 1000, as an amount field edited in place can hold it.
  std::string text;
  for (char c : spaced)
    if (c != ' ' && c != '\t' && c != '\n') text += c;
  std::size_t i = 0;
  const std::size_t n = text.size();
  std::string number;
  if (i < n && (text[i] == '+' || text[i] == '-')) number += text[i++];
  bool digits = false;
  while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
    number += text[i++];
    digits = true;
  }
  if (i < n && text[i] == '.') {
    number += text[i++];
    while (i < n && std::isdigit(static_cast<unsigned char>(text[i]))) {
      number += text[i++];
      digits = true;
    }
  }
  if (!digits) return 0;
  if (i < n && std::strchr("EeDd", text[i]) != nullptr) {
    std::string exponent = "e";
    std::size_t j = i + 1;
    if (j < n && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
    bool expDigits = false;
    while (j < n && std::isdigit(static_cast<unsigned char>(text[j]))) {
      exponent += text[j++];
      expDigits = true;
    }
    if (expDigits) number += exponent;
  }
  return std::strtod(number.c_str(), nullptr);
}

}  // namespace core

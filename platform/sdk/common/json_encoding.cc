/*
 * Writes the value kinds that need more than a conversion: dates become UTC text, while doubles
 * and strings are checked first, and a failed check gives none so that the whole record fails.
 */
#include "platform/sdk/common/json_encoding.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/foundation/utf8.h"

namespace quoba {

std::string formatDate(Date date, DateRule rule) {
  using namespace std::chrono;
  // Flooring rather than truncating keeps the fraction non-negative before the epoch: 1.5 s before
  // it floors to -2 s, leaving a fraction of 0.5 s.
  const auto seconds = floor<std::chrono::seconds>(date);
  const auto fraction = duration_cast<nanoseconds>(date - seconds).count();
  const auto day = floor<days>(seconds);
  const year_month_day ymd(day);
  const hh_mm_ss<std::chrono::seconds> time(seconds - day);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  std::string out = text;
  if (rule == DateRule::Iso8601 && fraction != 0) {
    char digits[16];
    std::snprintf(digits, sizeof digits, ".%09lld", static_cast<long long>(fraction));
    std::string fractionText = digits;
    while (fractionText.back() == '0') fractionText.pop_back();
    out += fractionText;
  }
  return out + "Z";
}

std::optional<foundation::Json> JsonValueEncoder<double>::write(double value, DateRule) {
  // NaN and infinities have no JSON form.
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<foundation::Json> JsonValueEncoder<std::string>::write(const std::string& value,
                                                                     DateRule) {
  if (!foundation::isValidUtf8(value)) return std::nullopt;
  return value;
}

}  // namespace quoba

// EnumCase tables: the one place where a picker enum lists its cases with
// their names as written (what logs print) and, for enums with raw values,
// the raw value. The per-enum rawValue(), toString() and ...FromRawValue()
// functions look their answers up here, so a case cannot get a name without
// a raw value or the other way round.
//
// Internal to the picker library. Pure functions; safe on any thread.
#ifndef FRIEND_API_ENUM_CASES_H_
#define FRIEND_API_ENUM_CASES_H_

#include <optional>
#include <string_view>

namespace quoba::dudaruv::enum_cases {

// A case with its name and raw value. Enums without raw values use the name
// alone (Raw = std::string_view, raw left empty and never read).
template <class E, class Raw = std::string_view>
struct EnumCase {
  E value;
  std::string_view name;
  Raw raw{};
};

// `Cases` is an array of EnumCase<E, Raw>.
template <class Cases, class E>
const auto* find(const Cases& cases, E value) {
  for (const auto& entry : cases) {
    if (entry.value == value) return &entry;
  }
  return static_cast<decltype(&cases[0])>(nullptr);
}

// The case's name; "" for a value outside the enum (a cast integer).
template <class Cases, class E>
std::string_view name(const Cases& cases, E value) {
  const auto* entry = find(cases, value);
  return entry == nullptr ? std::string_view() : entry->name;
}

// The case's raw value; Raw{} for a value outside the enum.
template <class Cases, class E>
auto raw(const Cases& cases, E value) {
  const auto* entry = find(cases, value);
  return entry == nullptr ? decltype(entry->raw){} : entry->raw;
}

// The case whose raw value equals `raw` exactly (case-sensitive); none for
// any other value.
template <class Cases, class Raw>
auto fromRaw(const Cases& cases, const Raw& raw) -> std::optional<decltype(cases[0].value)> {
  for (const auto& entry : cases) {
    if (entry.raw == raw) return entry.value;
  }
  return std::nullopt;
}

}  // namespace quoba::dudaruv::enum_cases

#endif  // FRIEND_API_ENUM_CASES_H_

// The reasons with which the picker entry points refuse parameters, as the
// app reads them in the BadParameter error's message, written out once for
// the tests that expect them. For test binaries only.
#ifndef TESTING_PICKER_PARAMETER_REASONS_H_
#define TESTING_PICKER_PARAMETER_REASONS_H_

namespace quoba::dudaruv::testing {

inline constexpr char kMinimumTooLow[] = "Parameter minPickableCount must be greater than 1.";
inline constexpr char kMaximumTooHigh[] = "Parameter maxPickableCount must be 100 or less.";
inline constexpr char kMaximumBelowMinimum[] =
    "Parameter maxPickableCount is greater than or equal to parameter minPickableCount.";
inline constexpr char kCustomOption[] = "'uuids' and 'message' must be set for 'CUSTOM' option.";
inline constexpr char kOpenChat[] = "Chat member picker can't contain open chat member";
inline constexpr char kDirectOrMulti[] =
    "'.direct' or '.multi' have to use with '.regular'.  because, chat member picker can't "
    "contain open chat member.";

}  // namespace quoba::dudaruv::testing

#endif  // TESTING_PICKER_PARAMETER_REASONS_H_

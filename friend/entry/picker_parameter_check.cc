/*
 * Validates picker request parameters before a picker opens and reports any rejection
 * asynchronously. Each check runs the pick-count rule, then (for chat and tab) the chat-filter
 * rule, then the disable-select-option rule, and keeps only the first reason found. A reason goes
 * with the completion to passOrReportLater, which queues the error log line and the BadParameter
 * delivery on the main queue and returns false at once. The rule functions only compute a reason
 * text; the pick-count rule takes its limits and defaults from PickerApi::shared().
 */
#include "friend/entry/picker_parameter_check.h"

#include <functional>
#include <utility>

#include "friend/api/picker_api.h"
#include "platform/foundation/main_queue.h"
#include "platform/foundation/source_location.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/common/sdk_log.h"

namespace quoba::dudaruv {

namespace {

// Each reason text becomes both the suffix of the logged "BadParameter error: " line and the
// message of the client error.
constexpr char kMinimumTooLow[] = "Parameter minPickableCount must be greater than 1.";
constexpr char kMaximumTooHigh[] = "Parameter maxPickableCount must be 100 or less.";
constexpr char kMaximumBelowMinimum[] =
    "Parameter maxPickableCount is greater than or equal to parameter minPickableCount.";
constexpr char kCustomOptionIncomplete[] = "'uuids' and 'message' must be set for 'CUSTOM' option.";
constexpr char kOpenChatInMemberPicker[] = "Chat member picker can't contain open chat member";
constexpr char kDirectOrMultiWithoutRegular[] =
    "'.direct' or '.multi' have to use with '.regular'.  because, chat member picker can't "
    "contain open chat member.";

// True when there is no reason. Otherwise schedules the report of the
// rejection on the main queue (the error line, logged under the function at
// `location`, the check; then `deliver` with the BadParameter error) and
// returns false.
bool passOrReportLater(
    std::optional<std::string> reason, std::function<void(Error)> deliver,
    foundation::SourceLocation location = foundation::SourceLocation::current()) {
  if (!reason) return true;
  // `location` defaults to SourceLocation::current() evaluated at the call site, so the logged
  // function is the check that called here, not this helper. The reason and the callback are moved
  // into the task, which keeps the completion alive until the main queue runs it; the caller has
  // already got false by then.
  foundation::MainQueue::shared().async(
      [reason = std::move(*reason), deliver = std::move(deliver), location] {
        // The line is logged before `deliver` runs, so it is already written when the app's
        // completion sees the error.
        SdkLog::e("BadParameter error: " + reason, location);
        deliver(SdkError::clientFailed(ClientFailureReason::BadParameter, reason));
      });
  return false;
}

// Adapts either completion kind to one void(Error) callback, so passOrReportLater serves the
// friend, chat and tab checks alike; reportFailure receives the completion and the error only when
// the queued task runs.
template <class Completion>
std::function<void(Error)> deliverTo(Completion completion) {
  return [completion = std::move(completion)](Error error) {
    reportFailure(completion, std::move(error));
  };
}

}  // namespace

bool checkFriendParameterCorrect(const std::shared_ptr<PickerFriendRequestParams>& param,
                                 FriendPickerCompletion completion) {
  // Null parameters return true immediately: no rule runs and nothing is scheduled or logged.
  if (param == nullptr) return true;
  std::optional<std::string> reason =
      getCheckedPickableCountReason(param->minPickableCount(), param->maxPickableCount());
  // Each later rule runs only while no reason has been found, so at most the first reason is
  // reported.
  if (!reason) reason = getCheckedDisableSelectOptionReason(param->disableSelectOptions());
  return passOrReportLater(std::move(reason), deliverTo(std::move(completion)));
}

bool checkChatParameterCorrect(const std::shared_ptr<PickerChatRequestParams>& param,
                               ChatPickerCompletion completion) {
  if (param == nullptr) return true;
  std::optional<std::string> reason =
      getCheckedPickableCountReason(param->minPickableCount(), param->maxPickableCount());
  if (!reason) reason = getCheckedChatFilterReason(param->selectionType(), param->chatFilters());
  if (!reason) reason = getCheckedDisableSelectOptionReason(param->disableSelectOptions());
  return passOrReportLater(std::move(reason), deliverTo(std::move(completion)));
}

bool checkTabParameterCorrect(const std::shared_ptr<PickerTabRequestParams>& param,
                              ChatPickerCompletion completion) {
  if (param == nullptr) return true;
  std::optional<std::string> reason =
      getCheckedPickableCountReason(param->minPickableCount(), param->maxPickableCount());
  if (!reason) {
    // For a tab, the chat filters and selection type come from the nested chatParams, while the
    // counts and options are read from the tab object itself.
    const PickerTabRequestParams::ChatRequestParams& chatParams = *param->chatParams();
    reason = getCheckedChatFilterReason(chatParams.selectionType(), chatParams.chatFilters());
  }
  if (!reason) reason = getCheckedDisableSelectOptionReason(param->disableSelectOptions());
  return passOrReportLater(std::move(reason), deliverTo(std::move(completion)));
}

std::optional<std::string> getCheckedPickableCountReason(std::optional<std::int64_t> minCount,
                                                         std::optional<std::int64_t> maxCount) {
  const PickerApi& limits = PickerApi::shared();
  // Absent counts take the PickerApi defaults before any comparison. For example, with the minimum
  // absent and a maximum of 0, min becomes 1 and passes the first test; 0 is not above the upper
  // limit, and 0 < 1 yields kMaximumBelowMinimum.
  const std::int64_t min = minCount.value_or(limits.defaultMinPickableCount());
  const std::int64_t max = maxCount.value_or(limits.defaultMaxPickableCount());
  // The tests stop at the first failure, so a minimum of 0 with a maximum of 200 reports only the
  // minimum reason.
  if (min < limits.minPickableCount()) return kMinimumTooLow;
  if (max > limits.maxPickableCount()) return kMaximumTooHigh;
  if (max < min) return kMaximumBelowMinimum;
  return std::nullopt;
}

std::optional<std::string> getCheckedDisableSelectOptionReason(
    const std::optional<std::vector<std::shared_ptr<DisableSelectOption>>>& disableSelectOptions) {
  if (!disableSelectOptions) return std::nullopt;
  for (const std::shared_ptr<DisableSelectOption>& option : *disableSelectOptions) {
    // Null entries and options whose reason is not custom are skipped. The reason is read when the
    // check runs, so an option switched to custom after creation is examined.
    if (option == nullptr || option->reason() != DisableSelectReason::custom) continue;
    const bool hasUuids = option->uuids().has_value() && !option->uuids()->empty();
    // The loop returns at the first incomplete custom option. The message only has to be present,
    // so an empty string passes, while the uuids must be present and non-empty.
    if (!option->message().has_value() || !hasUuids) return kCustomOptionIncomplete;
  }
  return std::nullopt;
}

std::optional<std::string> getCheckedChatFilterReason(
    PickerChatSelectionType selectionType,
    const std::optional<std::vector<PickerChatFilter>>& chatFilters) {
  // Any other selection type, or an absent filter list, yields no reason.
  if (selectionType != PickerChatSelectionType::chatMember || !chatFilters) return std::nullopt;
  std::optional<std::string> reason;
  bool hasRegular = false;
  // This first pass has to finish before the second one starts, so that hasRegular covers the
  // whole list; a regular filter placed after direct still counts.
  for (PickerChatFilter filter : *chatFilters) {
    if (filter == PickerChatFilter::open) reason = kOpenChatInMemberPicker;
    if (filter == PickerChatFilter::regular) hasRegular = true;
  }
  // The second pass overwrites the first. For {open, multi}, the first pass sets the open-chat
  // reason and finds no regular filter, so the second pass replaces it with the direct-or-multi
  // reason. For {open, direct, regular}, the open-chat reason is kept.
  for (PickerChatFilter filter : *chatFilters) {
    const bool directOrMulti =
        filter == PickerChatFilter::direct || filter == PickerChatFilter::multi;
    if (directOrMulti && !hasRegular) reason = kDirectOrMultiWithoutRegular;
  }
  return reason;
}

}  // namespace quoba::dudaruv

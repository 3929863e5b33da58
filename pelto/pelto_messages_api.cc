/*
 * Builds the form of each partner message send and posts it for the signed-in user through
 * sendForUser. A shared helper starts every form with the receiver keys; each send then adds its
 * own template keys before posting to its path. A part that cannot be written as text or JSON ends
 * the call with a bad-parameter error, and no request is sent.
 */
#include "pelto/pelto_messages_api.h"

#include <utility>

#include "common/dudaruv_paths.h"
#include "pelto/request_parameters.h"
#include "pelto/user_request.h"

namespace quoba::dudaruv {

namespace {

constexpr char kTemplateObject[] = "template_object";

// The keys every send starts with.
RequestParameters receivers(ReceiverIdType receiverIdType,
                            const std::vector<ReceiverId>& receiverIds) {
  RequestParameters parameters;
  parameters.text("receiver_id_type", rawValue(receiverIdType));
  // The ids become texts in list order, integers in decimal, and go as one JSON array text.
  parameters.jsonArrayText("receiver_ids", receiverIdTexts(receiverIds));
  return parameters;
}

}  // namespace

void sendDefaultMessageForDudaruv(PeltoApi&, const Templatable& templatable,
                                  ReceiverIdType receiverIdType,
                                  const std::vector<ReceiverId>& receiverIds,
                                  MessageSendCompletion completion) {
  RequestParameters parameters = receivers(receiverIdType, receiverIds);
  // A template without a JSON form is refused like one whose form cannot be
  // written: a message without its template must not go out.
  parameters.jsonObjectText(kTemplateObject,
                            templatable.toJsonObject().value_or(foundation::Json()));
  sendForUser<DudaruvMessageSendResult>(HttpMethod::POST, DudaruvPaths::defaultMessage(),
                                        parameters, std::move(completion));
}

void sendCustomMessageForDudaruv(PeltoApi&, std::int64_t templateId,
                                 const std::optional<foundation::Json>& templateArgs,
                                 ReceiverIdType receiverIdType,
                                 const std::vector<ReceiverId>& receiverIds,
                                 MessageSendCompletion completion) {
  RequestParameters parameters = receivers(receiverIdType, receiverIds);
  // The template id is required and is always sent as given, zero included.
  parameters.integer("template_id", templateId);
  // Absent arguments send no key; present ones must be a JSON object.
  parameters.jsonObjectText("template_args", templateArgs);
  sendForUser<DudaruvMessageSendResult>(HttpMethod::POST, DudaruvPaths::customMessage(), parameters,
                                        std::move(completion));
}

void sendScrapMessageForDudaruv(PeltoApi&, const std::string& requestUrl,
                                std::optional<std::int64_t> templateId,
                                const std::optional<foundation::Json>& templateArgs,
                                ReceiverIdType receiverIdType,
                                const std::vector<ReceiverId>& receiverIds,
                                MessageSendCompletion completion) {
  RequestParameters parameters = receivers(receiverIdType, receiverIds);
  // The request URL is always sent unchanged, even when empty.
  parameters.text("request_url", requestUrl);
  // The scrap's template id and arguments are optional and send no key when absent.
  parameters.integer("template_id", templateId);
  parameters.jsonObjectText("template_args", templateArgs);
  sendForUser<DudaruvMessageSendResult>(HttpMethod::POST, DudaruvPaths::scrapMessage(), parameters,
                                        std::move(completion));
}

}  // namespace quoba::dudaruv

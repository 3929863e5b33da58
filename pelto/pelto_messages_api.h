// The partner message sends of the messenger API: one message, on behalf of
// the signed-in user, to receivers named by id (all of one ReceiverIdType).
// Each is a POST to the main API host:
//   - sendDefaultMessageForDudaruv(): a template object,
//     DudaruvPaths::defaultMessage() ("/v2/api/pelto/message/default/send");
//     "template_object" is the JSON text of templatable.toJsonObject();
//   - sendCustomMessageForDudaruv(): a registered template,
//     DudaruvPaths::customMessage() ("/v2/api/pelto/message/send");
//     "template_id" (integer, 0 too) and, when given, "template_args";
//   - sendScrapMessageForDudaruv(): a scrap of a web page,
//     DudaruvPaths::scrapMessage() ("/v2/api/pelto/message/scrap/send");
//     "request_url" (unchanged, empty too) and, when given, "template_id"
//     and "template_args".
// Every send carries "receiver_id_type" (raw text) and "receiver_ids", the
// ids' texts as one JSON array text in list order (integers go as strings:
// [12,34] -> ["12","34"]). "template_args" is the JSON text of a JSON object.
//
// Nothing is sent, and the completion gets (none, BadParameter), when a
// part of the message cannot be written: a template that gives no JSON
// object, template arguments that are not a JSON object or cannot be
// written as JSON, a receiver id or request URL that is not UTF-8. Otherwise
// the completion gets (result, null) on success (a result may still list
// failed receivers), (none, error) for a failure the request function
// reports or a reply without any body, and (none, null) for a body that
// does not decode (an empty one included). It runs once, on the main queue;
// the body is decoded before, on the transport's worker. An empty completion
// is allowed: the call does its work and the outcome is dropped. Callable on any thread;
// return at once. The PeltoApi object is not used; the template is read
// before the call returns and not kept.
#ifndef PELTO_PELTO_MESSAGES_API_H_
#define PELTO_PELTO_MESSAGES_API_H_

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pelto/dudaruv_message_send_result.h"
#include "pelto/receiver_id.h"
#include "pelto/receiver_id_type.h"
#include "platform/foundation/json.h"
#include "platform/sdk/common/sdk_error.h"
#include "platform/sdk/pelto/pelto_api.h"
#include "platform/sdk/template/templatable.h"

namespace quoba::dudaruv {

using MessageSendCompletion = std::function<void(std::optional<DudaruvMessageSendResult>, Error)>;

void sendDefaultMessageForDudaruv(PeltoApi& api, const Templatable& templatable,
                                  ReceiverIdType receiverIdType,
                                  const std::vector<ReceiverId>& receiverIds,
                                  MessageSendCompletion completion);

void sendCustomMessageForDudaruv(PeltoApi& api, std::int64_t templateId,
                                 const std::optional<foundation::Json>& templateArgs,
                                 ReceiverIdType receiverIdType,
                                 const std::vector<ReceiverId>& receiverIds,
                                 MessageSendCompletion completion);

void sendScrapMessageForDudaruv(PeltoApi& api, const std::string& requestUrl,
                                std::optional<std::int64_t> templateId,
                                const std::optional<foundation::Json>& templateArgs,
                                ReceiverIdType receiverIdType,
                                const std::vector<ReceiverId>& receiverIds,
                                MessageSendCompletion completion);

}  // namespace quoba::dudaruv

#endif  // PELTO_PELTO_MESSAGES_API_H_

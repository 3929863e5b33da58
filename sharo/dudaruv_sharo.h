// The partner sharing calls: a partner app shares a message on behalf of
// another app, the target app, named by its app key: a default template
// given by the app, a web page named by its URL (scrap), or a custom
// template named by its id.
//
// Each call sends one POST with the calling app's own key in the header
// "Authorization: QuobaAK <app key>"; the platform's SharoApi turns the
// reply into a SharoResult. `serverCallbackArgs` is never sent: with the
// target app key it goes to that reply transformation. An absent template
// text, template id or template arguments sends no key.
//
// A value the caller gave that cannot be written as JSON (a template with no
// JSON object or one that is not a JSON object, template arguments or server
// callback arguments that are not valid UTF-8, text parameters that are not
// UTF-8) stops the call: nothing is sent and the completion gets the client
// error BadParameter naming the key ("template_object", "template_args",
// "lcba" for the callback arguments, or the text parameter's own).
//
// The completion gets exactly one of a result and an error, on the main
// queue: the request function's and the transformation's errors unchanged,
// the client error Unknown "sharoResult is nil" when the transformation
// gives neither, and the client error Unknown, with nothing sent, when the
// SDK has no app key. An empty completion is allowed: the call does its work
// and the outcome is dropped. Call on the main thread. A request in flight
// keeps `api` alive until its reply has been transformed.
#ifndef SHARO_DUDARUV_SHARO_H_
#define SHARO_DUDARUV_SHARO_H_

#include <concepts>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/foundation/json_fwd.h"
#include "platform/sdk/sharo/sharo_api.h"
#include "platform/sdk/template/templatable.h"

namespace quoba::dudaruv {

using SharoArgs = std::map<std::string, std::string>;

// The template given as JSON text; an absent text sends no "template_object".
void defaultSharo(SharoApi& api, const std::string& targetAppKey,
                  const std::optional<std::string>& templateObjectJsonString,
                  const std::optional<SharoArgs>& serverCallbackArgs,
                  SharoResultCompletion completion);

// The template as its toJsonObject(), written as JSON text.
void defaultSharo(SharoApi& api, const std::string& targetAppKey, const Templatable& templatable,
                  const std::optional<SharoArgs>& serverCallbackArgs,
                  SharoResultCompletion completion);

// The template as a JSON object (the form behind the overload below).
void defaultSharoWithObject(SharoApi& api, const std::string& targetAppKey,
                            const foundation::Json& templateObject,
                            const std::optional<SharoArgs>& serverCallbackArgs,
                            SharoResultCompletion completion);

// The template as a JSON object, written as JSON text. Taken only for a
// foundation::Json argument, so that text and std::nullopt go to the
// JSON-text form.
template <std::same_as<foundation::Json> TemplateObject>
void defaultSharo(SharoApi& api, const std::string& targetAppKey,
                  const TemplateObject& templateObject,
                  const std::optional<SharoArgs>& serverCallbackArgs,
                  SharoResultCompletion completion) {
  defaultSharoWithObject(api, targetAppKey, templateObject, serverCallbackArgs,
                         std::move(completion));
}

// The page at `requestUrl`, optionally laid out by a custom template.
void scrapSharo(SharoApi& api, const std::string& targetAppKey, const std::string& requestUrl,
                std::optional<std::int64_t> templateId,
                const std::optional<SharoArgs>& templateArgs,
                const std::optional<SharoArgs>& serverCallbackArgs,
                SharoResultCompletion completion);

// The custom template `templateId` filled with `templateArgs`.
void customSharo(SharoApi& api, const std::string& targetAppKey, std::int64_t templateId,
                 const std::optional<SharoArgs>& templateArgs,
                 const std::optional<SharoArgs>& serverCallbackArgs,
                 SharoResultCompletion completion);

}  // namespace quoba::dudaruv

#endif  // SHARO_DUDARUV_SHARO_H_

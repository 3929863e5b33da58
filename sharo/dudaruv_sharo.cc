/*
 * Builds the form parameters for the three partner sharing calls (default template, scrap of a
 * URL, custom template) and passes each one to SharoRequest::send. A call first writes every value
 * the caller gave as JSON text, refusing through refuse() with BadParameter before anything is
 * built when one cannot be written. It then builds a Json object of "sharo_ver", the call's own
 * keys and "target_app_key", where absent optionals become JSON null so the request layer leaves
 * them out. sendChecked is the last gate before sending and checks the callback arguments. The
 * default overloads chain into one another: Templatable goes to toJsonObject(), then to
 * defaultSharoWithObject, which writes text for the JSON-text form.
 */
#include "sharo/dudaruv_sharo.h"

#include <string_view>
#include <utility>

#include "platform/foundation/json.h"
#include "platform/sdk/common/json_helpers.h"
#include "platform/sdk/common/paths.h"
#include "platform/sdk/common/report_later.h"
#include "sharo/sharo_request.h"

namespace quoba::dudaruv {

namespace {

// Sent as "sharo_ver" by all three calls.
constexpr char kSharoVersion[] = "4.0";
// Each message puts the refused key in double quotes; the tests look for that quoted key, so it
// must stay in this form.
constexpr char kBadTemplate[] =
    "The parameter \"template_object\" cannot be sent: it cannot be written as JSON.";
constexpr char kBadTemplateArgs[] =
    "The parameter \"template_args\" cannot be sent: it cannot be written as JSON.";
constexpr char kBadCallbackArgs[] =
    "The server callback arguments (\"lcba\") cannot be written as JSON.";

// A value or JSON null, which filterNil() then drops.
template <class T>
foundation::Json orNull(const std::optional<T>& value) {
  return value ? foundation::Json(*value) : foundation::Json(nullptr);
}

// Reports a request refused before sending: a value the caller gave that
// cannot be written would otherwise go out as a request missing that part.
void refuse(const char* message, SharoResultCompletion completion) {
  reportLater(std::move(completion),
              SdkError::clientFailed(ClientFailureReason::BadParameter, message));
}

// Sends unless the callback arguments, which the reply's transformation
// writes into the share URL, cannot be written.
void sendChecked(SharoApi& api, std::string_view path, const foundation::Json& parameters,
                 const std::string& targetAppKey,
                 const std::optional<SharoArgs>& serverCallbackArgs,
                 SharoResultCompletion completion) {
  // The written text is only a check and is dropped here: send gets the map itself, and the
  // transformation writes it into the URL. An empty map writes "{}" and passes; an absent one is
  // not checked.
  if (serverCallbackArgs && !toJsonString(foundation::Json(*serverCallbackArgs))) {
    refuse(kBadCallbackArgs, std::move(completion));
    return;
  }
  SharoRequest::send(api, path, parameters, targetAppKey, serverCallbackArgs,
                     std::move(completion));
}

// The template arguments as JSON text, null when absent; none when given
// but not writable.
std::optional<foundation::Json> templateArgsText(const std::optional<SharoArgs>& templateArgs) {
  // Null and std::nullopt mean different things here: null makes the key be left out, while
  // nullopt makes the caller refuse. An empty map gives "{}" and is sent, as the scrap test
  // expects.
  if (!templateArgs) return foundation::Json(nullptr);
  auto text = toJsonString(foundation::Json(*templateArgs));
  if (!text) return std::nullopt;
  // The arguments go out as one JSON string value, for example the form text {"title":"x"}, not as
  // a nested object.
  return foundation::Json(std::move(*text));
}

}  // namespace

void defaultSharo(SharoApi& api, const std::string& targetAppKey,
                  const std::optional<std::string>& templateObjectJsonString,
                  const std::optional<SharoArgs>& serverCallbackArgs,
                  SharoResultCompletion completion) {
  // An absent template text becomes null, so "template_object" is left out and the server gives
  // its own reply (400 "invalid template_object" in the tests).
  const foundation::Json parameters{{"sharo_ver", kSharoVersion},
                                    {"template_object", orNull(templateObjectJsonString)},
                                    {"target_app_key", targetAppKey}};
  sendChecked(api, Paths::defalutSharo(), parameters, targetAppKey, serverCallbackArgs,
              std::move(completion));
}

void defaultSharoWithObject(SharoApi& api, const std::string& targetAppKey,
                            const foundation::Json& templateObject,
                            const std::optional<SharoArgs>& serverCallbackArgs,
                            SharoResultCompletion completion) {
  // Writing the object back to text makes all three default forms send the same bytes. In the
  // tests a JSON array gives no text here and is refused.
  std::optional<std::string> text = toJsonString(templateObject);
  if (!text) {
    refuse(kBadTemplate, std::move(completion));
    return;
  }
  defaultSharo(api, targetAppKey, text, serverCallbackArgs, std::move(completion));
}

void defaultSharo(SharoApi& api, const std::string& targetAppKey, const Templatable& templatable,
                  const std::optional<SharoArgs>& serverCallbackArgs,
                  SharoResultCompletion completion) {
  // A template with no JSON object, such as one whose required text is empty in the tests, is
  // refused under the same key as an object that cannot be written.
  const std::optional<foundation::Json> object = templatable.toJsonObject();
  if (!object) {
    refuse(kBadTemplate, std::move(completion));
    return;
  }
  defaultSharoWithObject(api, targetAppKey, *object, serverCallbackArgs, std::move(completion));
}

void scrapSharo(SharoApi& api, const std::string& targetAppKey, const std::string& requestUrl,
                std::optional<std::int64_t> templateId,
                const std::optional<SharoArgs>& templateArgs,
                const std::optional<SharoArgs>& serverCallbackArgs,
                SharoResultCompletion completion) {
  // The arguments are written before the parameters are built, so a refusal sends nothing.
  const std::optional<foundation::Json> args = templateArgsText(templateArgs);
  if (!args) {
    refuse(kBadTemplateArgs, std::move(completion));
    return;
  }
  // An absent template id is null and left out, while the URL and target key are always sent, even
  // when empty.
  const foundation::Json parameters{{"sharo_ver", kSharoVersion},
                                    {"request_url", requestUrl},
                                    {"template_id", orNull(templateId)},
                                    {"target_app_key", targetAppKey},
                                    {"template_args", *args}};
  sendChecked(api, Paths::scrapSharo(), parameters, targetAppKey, serverCallbackArgs,
              std::move(completion));
}

void customSharo(SharoApi& api, const std::string& targetAppKey, std::int64_t templateId,
                 const std::optional<SharoArgs>& templateArgs,
                 const std::optional<SharoArgs>& serverCallbackArgs,
                 SharoResultCompletion completion) {
  const std::optional<foundation::Json> args = templateArgsText(templateArgs);
  if (!args) {
    refuse(kBadTemplateArgs, std::move(completion));
    return;
  }
  // The template id is not optional here, so it is always sent; 0 goes out as "0".
  const foundation::Json parameters{{"sharo_ver", kSharoVersion},
                                    {"template_id", templateId},
                                    {"target_app_key", targetAppKey},
                                    {"template_args", *args}};
  sendChecked(api, Paths::validateSharo(), parameters, targetAppKey, serverCallbackArgs,
              std::move(completion));
}

}  // namespace quoba::dudaruv

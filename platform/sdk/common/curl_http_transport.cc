/*
 * Adapts HttpTransport onto the foundation libcurl worker pool: send() turns an HttpRequest into a
 * pool request, and the pool's reply becomes one HttpResult for `done`.
 */
#include "platform/sdk/common/curl_http_transport.h"

#include <string>
#include <utility>

namespace quoba {

CurlHttpTransport::CurlHttpTransport(CurlTransportOptions options)
    : pool_(foundation::CurlLimits{options.connectTimeout, options.totalTimeout,
                                   options.maxBodyBytes},
            options.workerCount) {}

void CurlHttpTransport::send(HttpRequest request, std::function<void(HttpResult)> done) {
  // Copied first because request.url is moved into the pool request below; the response reports
  // this copy as its URL.
  std::string url = request.url;
  pool_.submit(
      foundation::CurlRequest{request.method == HttpMethod::POST, std::move(request.url),
                              std::move(request.headers), std::move(request.body)},
      [url = std::move(url), done = std::move(done)](foundation::CurlReply reply) {
        if (reply.error) {
          done(HttpResult::failure(std::move(*reply.error)));
          return;
        }
        done(HttpResult::reply(HttpResponse{reply.statusCode, std::move(reply.headers), url},
                               std::move(reply.body)));
      });
}

}  // namespace quoba

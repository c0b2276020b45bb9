#include "platform/http/HttpRequest.h"

#include <thread>

namespace http {

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, Options options) {
  std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url)));
  std::thread([request, options] {
    request->m_response = HttpClient::Get(request->m_url, options);
    request->Complete();
  }).detach();
  return request;
}

}  // namespace http

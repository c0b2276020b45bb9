// An engine-style HTTP request: started on a thread of its own, polled (or awaited by a task) on
// the main thread through its AsyncOperation, its response read once it is done.
//
//   auto request = http::HttpRequest::Get(address);
//   co_await request;
//   if (!request->response().ok()) ...
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/AsyncOperation.h"
#include "platform/http/HttpClient.h"

namespace http {

class HttpRequest : public engine::AsyncOperation {
 public:
  // Starts a GET at once on a thread of its own; the request keeps itself alive until that
  // thread has finished, and the thread is joined at the latest when the process ends.
  static std::shared_ptr<HttpRequest> Get(std::string url, Options options = {});
  // Starts a POST of the body at once, the same way. `finished`, when given, gets the response
  // on the request's thread once the request is done (after isDone() turns true).
  static std::shared_ptr<HttpRequest> Post(std::string url, std::string body, std::string contentType,
                                           Options options = {},
                                           std::function<void(const Response&)> finished = {});

  const std::string& url() const { return m_url; }
  // The response; complete once isDone().
  const Response& response() const { return m_response; }

 private:
  explicit HttpRequest(std::string url) : m_url(std::move(url)) {}

  std::string m_url;
  Response m_response;  // written by the request's thread before Complete, read after isDone
};

}  // namespace http

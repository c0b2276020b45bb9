#include "platform/http/HttpRequest.h"

#include <atomic>
#include <chrono>
#include <list>
#include <mutex>
#include <thread>

namespace http {

namespace {

// The requests' threads, joined when the process ends, so that none is still inside libcurl
// while the process's own objects are torn down; what is still under way then gets half a second
// to end, so that a slow server cannot hold the process. Finished ones are joined as new ones start.
class RequestThreads {
 public:
  ~RequestThreads() {
    HttpClient::EndAll(kEndAtExit);
    std::lock_guard lock(m_mutex);
    for (auto& entry : m_threads) entry.thread.join();
  }
  static constexpr std::chrono::milliseconds kEndAtExit{500};
  void Start(std::function<void()> work) {
    std::lock_guard lock(m_mutex);
    m_threads.remove_if([](Entry& entry) {
      if (!entry.done->load()) return false;
      entry.thread.join();
      return true;
    });
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_threads.push_back({std::thread([work = std::move(work), done] {
                           work();
                           done->store(true);
                         }),
                         done});
  }

 private:
  struct Entry {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex m_mutex;
  std::list<Entry> m_threads;
};

RequestThreads& Threads() {
  static RequestThreads threads;
  return threads;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(std::string url, Options options) {
  std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url)));
  Threads().Start([request, options] {
    request->m_response = HttpClient::Get(request->m_url, options);
    request->Complete();
  });
  return request;
}

std::shared_ptr<HttpRequest> HttpRequest::Post(std::string url, std::string body, std::string contentType,
                                               Options options,
                                               std::function<void(const Response&)> finished) {
  std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(url)));
  Threads().Start([request, body = std::move(body), contentType = std::move(contentType), options,
                   finished = std::move(finished)] {
    request->m_response = HttpClient::Post(request->m_url, body, contentType, options);
    request->Complete();
    if (finished) finished(request->m_response);
  });
  return request;
}

}  // namespace http

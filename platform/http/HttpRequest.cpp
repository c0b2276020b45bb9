#include "platform/http/HttpRequest.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

namespace http {

namespace {

// The requests' threads, joined when the process ends, so that none is still inside libcurl
// while the process's own objects are torn down. Finished ones are joined as new ones start.
class RequestThreads {
 public:
  ~RequestThreads() {
    std::lock_guard lock(m_mutex);
    for (auto& entry : m_threads) entry.thread.join();
  }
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

}  // namespace http

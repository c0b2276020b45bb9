#include "platform/http/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "platform/engine/SettingsStore.h"

namespace http {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};

// Inside a connection scope a thread keeps one handle, reset between requests, and the multi
// handle that runs it, which holds the connections, so that its connections to a server are
// reused (a HEAD and the GET after it, the files of a list). A request outside a scope, or made
// while the thread's handle is busy, gets handles of its own.
struct ThreadHandle {
  std::unique_ptr<CURL, EasyDeleter> handle;
  std::unique_ptr<CURLM, MultiDeleter> multi;
  int scopes = 0;
  bool busy = false;
};
thread_local ThreadHandle t_handle;

class Easy {
 public:
  Easy() {
    if (t_handle.scopes > 0 && !t_handle.busy) {
      if (!t_handle.handle) t_handle.handle.reset(curl_easy_init());
      if (!t_handle.multi) t_handle.multi.reset(curl_multi_init());
      if (t_handle.handle && t_handle.multi) {
        curl_easy_reset(t_handle.handle.get());
        t_handle.busy = true;
        m_shared = true;
        m_handle = t_handle.handle.get();
        m_multi = t_handle.multi.get();
        return;
      }
    }
    m_handle = curl_easy_init();
    m_multi = curl_multi_init();
  }
  ~Easy() {
    if (m_shared) {
      t_handle.busy = false;
      return;
    }
    if (m_handle) curl_easy_cleanup(m_handle);
    if (m_multi) curl_multi_cleanup(m_multi);
  }
  Easy(const Easy&) = delete;
  Easy& operator=(const Easy&) = delete;
  Easy(Easy&& other) noexcept
      : m_handle(std::exchange(other.m_handle, nullptr)),
        m_multi(std::exchange(other.m_multi, nullptr)),
        m_shared(std::exchange(other.m_shared, false)) {}

  CURL* get() const { return m_handle; }
  CURLM* multi() const { return m_multi; }
  explicit operator bool() const { return m_handle != nullptr && m_multi != nullptr; }

 private:
  CURL* m_handle = nullptr;
  CURLM* m_multi = nullptr;
  bool m_shared = false;  // the thread's own handles
};

// The requests under way, so that EndAll can wake them, and the time by which all must end.
using SteadyClock = std::chrono::steady_clock;
struct Requests {
  std::mutex mutex;
  std::set<CURLM*> running;  // guarded by mutex
  std::atomic<SteadyClock::rep> endBy{std::numeric_limits<SteadyClock::rep>::max()};
};
Requests& Running() {
  // Never destroyed: the request threads are joined while the process's statics are torn down.
  static Requests* requests = new Requests;
  return *requests;
}

// Time left before every request must end; none when EndAll was not asked.
std::optional<SteadyClock::duration> TimeLeft() {
  const auto endBy = Running().endBy.load();
  if (endBy == std::numeric_limits<SteadyClock::rep>::max()) return std::nullopt;
  return SteadyClock::duration(endBy) - SteadyClock::now().time_since_epoch();
}

// What the write callback works on.
struct Sink {
  std::string* memory = nullptr;      // to memory, or
  const BlockSink* blocks = nullptr;  // block by block
  std::size_t blockSize = 1024;
  std::size_t maxBytes = 0;
  CURL* handle = nullptr;
  const std::function<bool(int64_t)>* lengthCheck = nullptr;  // asked once, before the first block
  bool lengthChecked = false;
  const std::function<void()>* whileWaiting = nullptr;  // run once before the first wait
  bool overLimit = false;
  bool refusedStatus = false;
  bool stopped = false;

  // Asks the length check, once: false when it refuses the answer.
  bool CheckLength() {
    if (!lengthCheck || !*lengthCheck || lengthChecked) return true;
    lengthChecked = true;
    curl_off_t length = -1;
    if (curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) != CURLE_OK) length = -1;
    if ((*lengthCheck)(length)) return true;
    stopped = true;
    return false;
  }
};

// The end of a successful answer's headers is where its length is known and no byte of its body
// has come yet; a redirect's or an interim answer's headers are passed over.
std::size_t Header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& sink = *static_cast<Sink*>(user);
  const std::size_t bytes = size * count;
  const std::string_view line(data, bytes);
  if (line != "\r\n" && line != "\n") return bytes;
  long status = 0;
  curl_easy_getinfo(sink.handle, CURLINFO_RESPONSE_CODE, &status);
  if (status < 200 || status >= 300) return bytes;
  return sink.CheckLength() ? bytes : 0;
}

std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
  auto& sink = *static_cast<Sink*>(user);
  const std::size_t bytes = size * count;
  if (sink.memory) {
    if (sink.memory->size() + bytes > sink.maxBytes) {
      sink.overLimit = true;
      return 0;
    }
    sink.memory->append(data, bytes);
    return bytes;
  }
  long status = 0;
  curl_easy_getinfo(sink.handle, CURLINFO_RESPONSE_CODE, &status);
  if (status >= 400) {
    sink.refusedStatus = true;
    return 0;
  }
  if (!sink.CheckLength()) return 0;
  for (std::size_t at = 0; at < bytes; at += sink.blockSize) {
    const std::size_t n = std::min(sink.blockSize, bytes - at);
    if (!(*sink.blocks)(std::string_view(data + at, n))) {
      sink.stopped = true;
      return 0;
    }
  }
  return bytes;
}

// The total limit of a request: its options' own, else the setting (a value of 0 or less in the
// setting is no limit to take: the default then applies).
long TotalSeconds(const Options& options, bool streamed) {
  if (options.totalSeconds > 0) return options.totalSeconds;
  const char* key = streamed ? HttpClient::kTransferSecondsSetting : HttpClient::kTotalSecondsSetting;
  const int fallback = streamed ? HttpClient::kDefaultTransferSeconds : HttpClient::kDefaultTotalSeconds;
  const int value = engine::SettingsStore::GetInt(key, fallback);
  return value > 0 ? value : fallback;
}

Easy Make(const std::string& url, const Options& options, bool streamed = false) {
  GlobalInit();
  Easy easy;
  if (!easy) return easy;
  CURL* h = easy.get();
  curl_easy_setopt(h, CURLOPT_URL, url.c_str());
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
  curl_easy_setopt(h, CURLOPT_TIMEOUT, TotalSeconds(options, streamed));
  if (options.receiveBufferBytes > 0)
    curl_easy_setopt(h, CURLOPT_BUFFERSIZE, static_cast<long>(options.receiveBufferBytes));
  if (options.rangeFrom >= 0) {
    const std::string range = fmt::format("{}-", options.rangeFrom);
    curl_easy_setopt(h, CURLOPT_RANGE, range.c_str());  // copied by libcurl
  }
  return easy;
}

// Runs the transfer on its multi handle until it is done or EndAll's time is up; false when it
// was ended that way.
bool Run(CURL* h, CURLM* multi, CURLcode& result, const std::function<void()>* whileWaiting = nullptr) {
  auto& requests = Running();
  {
    std::lock_guard lock(requests.mutex);
    requests.running.insert(multi);
  }
  bool ended = false;
  result = CURLE_OK;
  const auto left = TimeLeft();
  if (left && *left <= SteadyClock::duration::zero()) {
    ended = true;
  } else if (curl_multi_add_handle(multi, h) != CURLM_OK) {
    result = CURLE_FAILED_INIT;
  } else {
    while (true) {
      int running = 0;
      if (curl_multi_perform(multi, &running) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
        break;
      }
      if (running == 0) {
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
          if (message->msg == CURLMSG_DONE && message->easy_handle == h) result = message->data.result;
        }
        break;
      }
      // At most a second between looks at the end EndAll set, and none past it; EndAll wakes
      // the wait when it sets one.
      int waitMs = 1000;
      if (const auto remaining = TimeLeft()) {
        if (*remaining <= SteadyClock::duration::zero()) {
          ended = true;
          break;
        }
        const auto ms = std::chrono::ceil<std::chrono::milliseconds>(*remaining).count();
        waitMs = static_cast<int>(std::min<decltype(ms)>(ms, waitMs));
      }
      if (whileWaiting && *whileWaiting) {
        (*whileWaiting)();
        whileWaiting = nullptr;
        continue;  // the answer may have come meanwhile
      }
      if (curl_multi_poll(multi, nullptr, 0, waitMs, nullptr) != CURLM_OK) {
        result = CURLE_FAILED_INIT;
        break;
      }
    }
    curl_multi_remove_handle(multi, h);  // closes the connection of a transfer cut short
  }
  std::lock_guard lock(requests.mutex);
  requests.running.erase(multi);
  return !ended;
}

void Perform(const Easy& easy, Sink& sink, Response& response) {
  CURL* h = easy.get();
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  if (sink.lengthCheck && *sink.lengthCheck) {
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &Header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &sink);
  }
  sink.handle = h;
  CURLcode code = CURLE_OK;
  if (!Run(h, easy.multi(), code, sink.whileWaiting)) {
    response.error = HttpClient::kCancelled;
    return;
  }
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
  curl_off_t length = -1;
  if (curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
    response.contentLength = length;
  // An answer without a body is heard out by the length check as well.
  if (code == CURLE_OK && response.status < 400) sink.CheckLength();
  if (sink.overLimit) {
    response.error = fmt::format("body longer than {} bytes", sink.maxBytes);
  } else if (sink.refusedStatus || (code == CURLE_OK && response.status >= 400)) {
    response.error = fmt::format("HTTP status {}", response.status);
  } else if (sink.stopped) {
    response.error = "transfer stopped by the receiver";
  } else if (code != CURLE_OK) {
    response.error = curl_easy_strerror(code);
  }
}

Response NoHandle() {
  Response response;
  response.error = "no connection handle";
  return response;
}

}  // namespace

ConnectionScope::ConnectionScope() {
  ++t_handle.scopes;
}

ConnectionScope::~ConnectionScope() {
  if (--t_handle.scopes == 0) {
    t_handle.handle.reset();
    t_handle.multi.reset();  // closes the kept connections
  }
}

void HttpClient::EndAll(std::chrono::milliseconds within) {
  auto& requests = Running();
  const auto endBy = (SteadyClock::now() + within).time_since_epoch().count();
  auto current = requests.endBy.load();
  while (endBy < current && !requests.endBy.compare_exchange_weak(current, endBy)) {
  }
  std::lock_guard lock(requests.mutex);
  for (CURLM* multi : requests.running) curl_multi_wakeup(multi);
}

void HttpClient::AllowRequests() {
  Running().endBy = std::numeric_limits<SteadyClock::rep>::max();
}

Response HttpClient::Get(const std::string& url, const Options& options) {
  Easy easy = Make(url, options);
  if (!easy) return NoHandle();
  Response response;
  Sink sink{&response.body, nullptr, 0, options.maxBodyBytes};
  Perform(easy, sink, response);
  return response;
}

Response HttpClient::Head(const std::string& url, const Options& options) {
  Easy easy = Make(url, options);
  if (!easy) return NoHandle();
  curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
  std::string none;
  Sink sink{&none, nullptr, 0, 0};
  Response response;
  Perform(easy, sink, response);
  return response;
}

Response HttpClient::Post(const std::string& url, std::string_view body, const std::string& contentType,
                          const Options& options) {
  Easy easy = Make(url, options);
  if (!easy) return NoHandle();
  CURL* h = easy.get();
  curl_easy_setopt(h, CURLOPT_POST, 1L);
  curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
  curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
  const std::string header = "Content-Type: " + contentType;
  curl_slist* headers = curl_slist_append(nullptr, header.c_str());
  curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers);
  Response response;
  Sink sink{&response.body, nullptr, 0, options.maxBodyBytes};
  Perform(easy, sink, response);
  curl_slist_free_all(headers);
  return response;
}

Response HttpClient::GetStream(const std::string& url, const BlockSink& blocks, std::size_t blockSize,
                               const Options& options, const StreamHooks& hooks) {
  Easy easy = Make(url, options, true);
  if (!easy) return NoHandle();
  Sink sink{nullptr, &blocks, blockSize == 0 ? 1 : blockSize, 0};
  sink.lengthCheck = &hooks.lengthCheck;
  sink.whileWaiting = &hooks.whileWaiting;
  Response response;
  Perform(easy, sink, response);
  return response;
}

}  // namespace http

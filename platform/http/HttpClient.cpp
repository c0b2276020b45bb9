#include "platform/http/HttpClient.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>
#include <mutex>
#include <utility>

namespace http {

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};

// Inside a connection scope a thread keeps one handle, reset between requests, so that its
// connections to a server are reused (a HEAD and the GET after it, the files of a list). A
// request outside a scope, or made while the thread's handle is busy, gets a handle of its own.
struct ThreadHandle {
  std::unique_ptr<CURL, EasyDeleter> handle;
  int scopes = 0;
  bool busy = false;
};
thread_local ThreadHandle t_handle;

class Easy {
 public:
  Easy() {
    if (t_handle.scopes > 0 && !t_handle.busy) {
      if (!t_handle.handle) t_handle.handle.reset(curl_easy_init());
      if (t_handle.handle) {
        curl_easy_reset(t_handle.handle.get());
        t_handle.busy = true;
        m_shared = true;
        m_handle = t_handle.handle.get();
        return;
      }
    }
    m_handle = curl_easy_init();
  }
  ~Easy() {
    if (m_shared) {
      t_handle.busy = false;
    } else if (m_handle) {
      curl_easy_cleanup(m_handle);
    }
  }
  Easy(const Easy&) = delete;
  Easy& operator=(const Easy&) = delete;
  Easy(Easy&& other) noexcept
      : m_handle(std::exchange(other.m_handle, nullptr)), m_shared(std::exchange(other.m_shared, false)) {}

  CURL* get() const { return m_handle; }
  explicit operator bool() const { return m_handle != nullptr; }

 private:
  CURL* m_handle = nullptr;
  bool m_shared = false;  // the thread's own handle
};

// What the write callback works on.
struct Sink {
  std::string* memory = nullptr;      // to memory, or
  const BlockSink* blocks = nullptr;  // block by block
  std::size_t blockSize = 1024;
  std::size_t maxBytes = 0;
  CURL* handle = nullptr;
  bool overLimit = false;
  bool refusedStatus = false;
  bool stopped = false;
};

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
  for (std::size_t at = 0; at < bytes; at += sink.blockSize) {
    const std::size_t n = std::min(sink.blockSize, bytes - at);
    if (!(*sink.blocks)(std::string_view(data + at, n))) {
      sink.stopped = true;
      return 0;
    }
  }
  return bytes;
}

Easy Make(const std::string& url, const Options& options) {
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
  if (options.rangeFrom >= 0) {
    const std::string range = fmt::format("{}-", options.rangeFrom);
    curl_easy_setopt(h, CURLOPT_RANGE, range.c_str());  // copied by libcurl
  }
  return easy;
}

void Perform(CURL* h, Sink& sink, Response& response) {
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &Write);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  sink.handle = h;
  const CURLcode code = curl_easy_perform(h);
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
  curl_off_t length = -1;
  if (curl_easy_getinfo(h, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
    response.contentLength = length;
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
  if (--t_handle.scopes == 0) t_handle.handle.reset();  // closes the kept connections
}

Response HttpClient::Get(const std::string& url, const Options& options) {
  Easy easy = Make(url, options);
  if (!easy) return NoHandle();
  Response response;
  Sink sink{&response.body, nullptr, 0, options.maxBodyBytes};
  Perform(easy.get(), sink, response);
  return response;
}

Response HttpClient::Head(const std::string& url, const Options& options) {
  Easy easy = Make(url, options);
  if (!easy) return NoHandle();
  curl_easy_setopt(easy.get(), CURLOPT_NOBODY, 1L);
  std::string none;
  Sink sink{&none, nullptr, 0, 0};
  Response response;
  Perform(easy.get(), sink, response);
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
  Perform(h, sink, response);
  curl_slist_free_all(headers);
  return response;
}

Response HttpClient::GetStream(const std::string& url, const BlockSink& blocks, std::size_t blockSize,
                               const Options& options) {
  Easy easy = Make(url, options);
  if (!easy) return NoHandle();
  Sink sink{nullptr, &blocks, blockSize == 0 ? 1 : blockSize, 0};
  Response response;
  Perform(easy.get(), sink, response);
  return response;
}

}  // namespace http

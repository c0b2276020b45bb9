// Blocking HTTP requests over libcurl: GET to memory, HEAD, POST, and a GET whose body is handed
// over in blocks as it arrives. Usable from any thread; every call has its own connection handle.
// HTTPS always validates the server's certificate and host name by the system's rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace http {

struct Response {
  long status = 0;             // HTTP status; 0 when no answer came
  int64_t contentLength = -1;  // the announced length, -1 when none was announced
  std::string body;            // the body (GET and POST to memory)
  std::string error;           // why the request failed; empty on success

  // The request went through and the status is 2xx.
  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

struct Options {
  long connectTimeoutSeconds = 10;       // to open the connection
  long stallSeconds = 30;                // a transfer slower than 1 byte/s this long is cut off
  std::size_t maxBodyBytes = 64u << 20;  // bodies kept in memory are cut off (an error) beyond this
  int64_t rangeFrom = -1;                // 0 or more: ask for the bytes from there to the end
};

// Receives a streamed body block by block; answering false stops the transfer (an error).
using BlockSink = std::function<bool(std::string_view block)>;

// While one lives on a thread, that thread's requests share one connection handle, so that
// connections are kept and reused; when the last one on the thread goes, they are closed.
class ConnectionScope {
 public:
  ConnectionScope();
  ~ConnectionScope();
  ConnectionScope(const ConnectionScope&) = delete;
  ConnectionScope& operator=(const ConnectionScope&) = delete;
};

class HttpClient {
 public:
  static Response Get(const std::string& url, const Options& options = {});
  // The announced length in contentLength; no body is read.
  static Response Head(const std::string& url, const Options& options = {});
  static Response Post(const std::string& url, std::string_view body, const std::string& contentType,
                       const Options& options = {});
  // GET whose body goes to the sink in blocks of at most blockSize bytes; body stays empty.
  // A status of 400 or more is an error before any block is delivered.
  static Response GetStream(const std::string& url, const BlockSink& sink, std::size_t blockSize = 1024,
                            const Options& options = {});
};

}  // namespace http

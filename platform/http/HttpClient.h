// Blocking HTTP requests over libcurl: GET to memory, HEAD, POST, and a GET whose body is handed
// over in blocks as it arrives. Usable from any thread; every call has its own connection handle.
// HTTPS always validates the server's certificate and host name by the system's rules. Every
// request has a total time limit, and EndAll ends what is under way when the process quits.
#pragma once

#include <chrono>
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
  long totalSeconds = -1;                // the whole request; -1: the setting (HttpClient's k...Setting)
  std::size_t maxBodyBytes = 64u << 20;  // bodies kept in memory are cut off (an error) beyond this
  int64_t rangeFrom = -1;                // 0 or more: ask for the bytes from there to the end
  std::size_t receiveBufferBytes = 0;    // libcurl's receive buffer; 0: its default (16 KiB)
};

// Receives a streamed body block by block; answering false stops the transfer (an error).
using BlockSink = std::function<bool(std::string_view block)>;
// What a streamed GET asks of its caller besides the body.
struct StreamHooks {
  // Hears the announced length (-1 when none was announced) once the answer's headers are in,
  // before any of its body reaches the sink; answering false stops the transfer (an error). Asked
  // once per request, also for an answer without a body.
  std::function<bool(int64_t announcedLength)> lengthCheck;
  // Runs once, when the request is under way and before the first wait for the answer: work of
  // the caller's that is done while the server answers.
  std::function<void()> whileWaiting;
};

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
  // Settings (whole seconds) for the total time limit of a request whose options give none: one
  // for requests answered to memory (GET, HEAD, POST), one for streamed GETs (file transfers).
  static constexpr const char* kTotalSecondsSetting = "HttpTotalSeconds";
  static constexpr int kDefaultTotalSeconds = 60;
  static constexpr const char* kTransferSecondsSetting = "HttpTransferSeconds";
  static constexpr int kDefaultTransferSeconds = 1800;
  // The error of a request that EndAll ended.
  static constexpr const char* kCancelled = "cancelled";

  // Every request under way, and every one started later, ends within `within` from now: what
  // is not done by then ends at once with the error kCancelled. For quitting: no request keeps
  // the process waiting on a slow server. A second call can only bring the end nearer.
  static void EndAll(std::chrono::milliseconds within);
  // Requests run without that end again (a new run in the same process, tests).
  static void AllowRequests();

  static Response Get(const std::string& url, const Options& options = {});
  // The announced length in contentLength; no body is read.
  static Response Head(const std::string& url, const Options& options = {});
  static Response Post(const std::string& url, std::string_view body, const std::string& contentType,
                       const Options& options = {});
  // GET whose body goes to the sink in blocks of at most blockSize bytes; body stays empty.
  // A status of 400 or more is an error before any block is delivered.
  static Response GetStream(const std::string& url, const BlockSink& sink, std::size_t blockSize = 1024,
                            const Options& options = {}, const StreamHooks& hooks = {});
};

}  // namespace http

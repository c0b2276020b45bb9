// A content server on real loopback HTTP, for tests, benchmarks and the local demo: serves files
// put into it by path (GET and HEAD, the query ignored but recorded; POST "/echo" answers "<type>|<body>",
// a POST to any other path is kept and answered "ok") and, per path, a fault for a number of requests: an
// error status, a body shorter or longer than the announced length, no length, a connection dropped
// mid-body, a slow trickle or drip, or changed bytes. It counts the requests per path and the body
// bytes a dripped path has sent.
//
// One listening thread and cpp-httplib's worker threads serve; all operations are thread-safe.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace support {

enum class HttpFault {
  None,
  Status,       // 500 to GET and HEAD
  Short,        // the GET body is the first half, with its own honest length
  Long,         // the GET body has 16 bytes more than HEAD announced
  NoLength,     // no length announced (HEAD and GET), the body ends when the connection closes
  DropMidBody,  // the full length is announced, half the body is sent, the connection is cut
  Trickle,      // the body comes in 64-byte pieces with a pause after each
  Drip,         // the body comes 2 bytes every 50 ms (40 bytes a second) until it ends or the client goes
  Corrupt,      // the same length, the first byte changed
};

class HttpContentServer {
 public:
  HttpContentServer();  // listens on 127.0.0.1 at a free port
  ~HttpContentServer();
  HttpContentServer(const HttpContentServer&) = delete;
  HttpContentServer& operator=(const HttpContentServer&) = delete;

  int Port() const { return m_port; }
  // "http://127.0.0.1:<port>/"
  std::string BaseUrl() const;

  // Serves bytes at a path ("/" first, as in the address).
  void Put(const std::string& path, std::string bytes);
  void Remove(const std::string& path);
  // Serves every file below a folder at prefix + its relative path.
  void PutFolder(const std::string& prefix, const std::string& folder);
  // The fault answers the next `times` GETs of the path (HEADs see it too, counted only for
  // Status);
  // times < 0: every one.
  void SetFault(const std::string& path, HttpFault fault, int times = -1);
  int Gets(const std::string& path) const;
  // The query text ("" without one) of each GET of the path, in order.
  std::vector<std::string> Queries(const std::string& path) const;
  int Heads(const std::string& path) const;
  // The body bytes of the path that a Drip has handed to the connection so far.
  std::size_t DrippedBytes(const std::string& path) const;
  // The bodies posted to a path, in the order received.
  std::vector<std::string> Posts(const std::string& path) const;
  void ResetCounts();

 private:
  struct Entry;
  std::shared_ptr<Entry> Find(const std::string& path, bool head, HttpFault& fault);

  std::unique_ptr<httplib::Server> m_server;
  std::thread m_thread;
  int m_port = 0;
  mutable std::mutex m_mutex;
  std::map<std::string, std::shared_ptr<Entry>> m_files;
  std::map<std::string, std::pair<HttpFault, int>> m_faults;
  std::map<std::string, int> m_gets;
  std::map<std::string, std::vector<std::string>> m_queries;
  std::map<std::string, int> m_heads;
  std::map<std::string, std::size_t> m_dripped;
  std::atomic<bool> m_stopping{false};  // ends drips when the server goes
  std::map<std::string, std::vector<std::string>> m_posts;
};

}  // namespace support

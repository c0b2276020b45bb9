/*
 * Serves byte strings held in memory over loopback HTTP and bends the answers on request. Put,
 * Remove and SetFault edit maps that the request handlers read, all under m_mutex. A GET or HEAD
 * goes through Find, which counts it, picks the fault and returns the file; the handler then
 * shapes the response without the lock. The constructor registers the routes, binds the port and
 * only then starts the listening thread, which the destructor stops and joins.
 */
#include "tests/support/HttpContentServer.h"

#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace support {

// Shared between the file map and running responses. Put swaps in a new Entry instead of editing
// the old one, so a body being sent keeps its bytes after a Put or Remove.
struct HttpContentServer::Entry {
  std::string bytes;
};

HttpContentServer::HttpContentServer() : m_server(std::make_unique<httplib::Server>()) {
  // cpp-httplib sends HEAD requests to the Get handlers too, hence the check of the method.
  m_server->Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    const bool head = request.method == "HEAD";
    HttpFault fault = HttpFault::None;
    if (!head) {
      // The path comes without the query, so the text is cut from the raw target: "/a?x=1&y=2"
      // records "x=1&y=2". It is recorded even if the path then answers 404.
      const auto mark = request.target.find('?');
      // This lock must end with the block, because Find takes the same non-recursive mutex.
      std::lock_guard lock(m_mutex);
      m_queries[request.path].push_back(mark == std::string::npos ? "" : request.target.substr(mark + 1));
    }
    auto entry = Find(request.path, head, fault);
    if (!entry) {
      response.status = 404;
      return;
    }
    const std::string& bytes = entry->bytes;
    const char* type = "application/octet-stream";
    switch (fault) {
      case HttpFault::None:
        // An empty file takes this way for HEAD as well, so the provider below is only given a
        // length above 0.
        if (!head || bytes.empty()) {
          response.set_content(bytes, type);
          break;
        }
        // A HEAD announces the length without a copy of the bytes, as a file server answers it
        // from the file's size.
        response.set_content_provider(bytes.size(), type,
                                      [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        break;
      case HttpFault::Status: response.status = 500; break;
      // A file of 7 bytes answers HEAD with length 7 and GET with 3 bytes and length 3.
      case HttpFault::Short:
        response.set_content(head ? bytes : bytes.substr(0, bytes.size() / 2), type);
        break;
      case HttpFault::Long: response.set_content(head ? bytes : bytes + std::string(16, 'x'), type); break;
      case HttpFault::NoLength:
        // The end of the body is the close of the connection.
        response.set_content_provider(type, [entry](std::size_t offset, httplib::DataSink& sink) {
          // The first call writes everything from offset 0; the next finds the offset at the end
          // and returns false, which closes the body. The provider runs after the handler has
          // returned, so it captures the entry itself and not the local reference to its bytes.
          if (offset >= entry->bytes.size()) return false;
          sink.write(entry->bytes.data() + offset, entry->bytes.size() - offset);
          return true;
        });
        break;
      case HttpFault::DropMidBody:
        response.set_content_provider(bytes.size(), type,
                                      [entry](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                        // For 10 bytes the length announced is 10: the first call
                                        // sends 5, the second starts at offset 5 and returns
                                        // false. A file of 1 byte has half 0 and is cut before any
                                        // of its body.
                                        const std::size_t half = entry->bytes.size() / 2;
                                        if (offset >= half) return false;  // cut the connection
                                        sink.write(entry->bytes.data() + offset, half - offset);
                                        return true;
                                      });
        break;
      case HttpFault::Trickle:
        response.set_content_provider(
            bytes.size(), type, [entry](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
              // length is what remains, so 150 bytes go out as 64, 64 and 22.
              const std::size_t n = std::min<std::size_t>(64, length);
              sink.write(entry->bytes.data() + offset, n);
              std::this_thread::sleep_for(std::chrono::milliseconds(2));
              return true;
            });
        break;
      case HttpFault::Drip:
        response.set_content_provider(bytes.size(), type,
                                      [this, entry, path = request.path](
                                          std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                        // Lets the destructor finish early: at 2 bytes per 50 ms a
                                        // file of 4000 bytes would otherwise hold its worker
                                        // thread for 100 seconds.
                                        if (m_stopping) return false;
                                        const std::size_t n = std::min<std::size_t>(2, length);
                                        if (!sink.write(entry->bytes.data() + offset, n)) return false;
                                        {
                                          // Counted only after a successful write, and the lock is
                                          // dropped before the pause so that other requests aren't
                                          // held up.
                                          std::lock_guard lock(m_mutex);
                                          m_dripped[path] += n;
                                        }
                                        std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                        return true;
                                      });
        break;
      case HttpFault::Corrupt: {
        std::string changed = bytes;
        // XOR with a nonzero value is sure to change the byte, for example 0x41 to 0x1B. It works
        // on a copy, so the kept file stays intact for later requests; an empty file has nothing
        // to change.
        if (!changed.empty()) changed[0] = static_cast<char>(changed[0] ^ 0x5A);
        response.set_content(changed, type);
        break;
      }
    }
  });
  // Must be registered before the catch-all below, since the first matching route wins. Bodies
  // posted here are therefore not kept in m_posts.
  m_server->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
  });
  m_server->Post("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
    {
      std::lock_guard lock(m_mutex);
      m_posts[request.path].push_back(request.body);
    }
    response.set_content("ok", "text/plain");
  });
  // Headers and body go out at once: without it a small answer on a kept-alive connection waits
  // for the client's delayed acknowledgement.
  m_server->set_tcp_nodelay(true);
  m_server->set_keep_alive_max_count(100);  // as a production server allows
  // Bound here and not in the thread, so the port is known as soon as the constructor returns.
  m_port = m_server->bind_to_any_port("127.0.0.1");
  // The socket listens from the bind on, so connections made before the loop starts wait.
  m_thread = std::thread([this] { m_server->listen_after_bind(); });
}

HttpContentServer::~HttpContentServer() {
  // Set before the stop, so that running drips give up and the join below doesn't wait for their
  // whole bodies.
  m_stopping = true;
  // A stop before the accept loop runs would be lost: wait for it (briefly) first.
  for (int i = 0; i < 1000 && !m_server->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  m_server->stop();
  // The thread uses m_server, so it must end before the members are destroyed.
  if (m_thread.joinable()) m_thread.join();
}

std::string HttpContentServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(m_port) + "/";
}

void HttpContentServer::Put(const std::string& path, std::string bytes) {
  std::lock_guard lock(m_mutex);
  m_files[path] = std::make_shared<Entry>(Entry{std::move(bytes)});
}

void HttpContentServer::PutFolder(const std::string& prefix, const std::string& folder) {
  // Throws when the folder doesn't exist. Each file is put under its own lock, so a request made
  // meanwhile may find only some of them.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Nothing is inserted between the two parts, so the prefix needs its closing slash: "/files/"
    // with ui/a.txt below the folder gives "/files/ui/a.txt". generic_string keeps the slashes
    // forward on Windows too.
    Put(prefix + entry.path().lexically_relative(folder).generic_string(), std::move(bytes));
  }
}

void HttpContentServer::Remove(const std::string& path) {
  std::lock_guard lock(m_mutex);
  // The path's counts and its fault stay, so a later Put at the same path still meets the fault.
  m_files.erase(path);
}

void HttpContentServer::SetFault(const std::string& path, HttpFault fault, int times) {
  std::lock_guard lock(m_mutex);
  // Replaces the path's earlier fault together with what was left of its count; times 0 turns it
  // off.
  m_faults[path] = {fault, times};
}

std::vector<std::string> HttpContentServer::Queries(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  const auto found = m_queries.find(path);
  return found == m_queries.end() ? std::vector<std::string>() : found->second;
}

int HttpContentServer::Gets(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  const auto found = m_gets.find(path);
  return found == m_gets.end() ? 0 : found->second;
}

std::vector<std::string> HttpContentServer::Posts(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  const auto it = m_posts.find(path);
  return it == m_posts.end() ? std::vector<std::string>{} : it->second;
}

std::size_t HttpContentServer::DrippedBytes(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  const auto found = m_dripped.find(path);
  return found == m_dripped.end() ? 0 : found->second;
}

int HttpContentServer::Heads(const std::string& path) const {
  std::lock_guard lock(m_mutex);
  const auto found = m_heads.find(path);
  return found == m_heads.end() ? 0 : found->second;
}

void HttpContentServer::ResetCounts() {
  // Posts, dripped bytes and faults are kept.
  std::lock_guard lock(m_mutex);
  m_gets.clear();
  m_heads.clear();
  m_queries.clear();
}

std::shared_ptr<HttpContentServer::Entry> HttpContentServer::Find(const std::string& path, bool head,
                                                                  HttpFault& fault) {
  std::lock_guard lock(m_mutex);
  // Counts unknown paths as well, so requests that end in 404 show up in Gets and Heads.
  ++(head ? m_heads : m_gets)[path];
  // A count of 0 means used up and a negative one never runs out. Without an active fault the
  // caller's value is left alone, so it must come in as None.
  if (auto found = m_faults.find(path); found != m_faults.end() && found->second.second != 0) {
    fault = found->second.first;
    // An error status is used up by the request it answers; the other faults by a GET.
    const bool used = !head || fault == HttpFault::Status;
    // With Short for 2 times, two GETs take the count from 2 to 1 to 0 and the third is served
    // whole; HEADs in between see the fault but use none of it.
    if (used && found->second.second > 0) --found->second.second;
  }
  const auto file = m_files.find(path);
  return file == m_files.end() ? nullptr : file->second;
}

}  // namespace support

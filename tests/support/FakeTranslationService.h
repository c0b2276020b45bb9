// A translation service on real loopback HTTP, for tests, benchmarks and the local demo. It takes
// the chat's form posts at "/api/v3" and answers each with a JSON object: code "2000" with the
// translation, or, as scripted, "4011" (a new token is needed) or another code. The translation
// of a line is "[tf] " + the line unless one was put for it. It keeps every form posted, and the
// tokens it takes (any, unless some were named). Thread-safe.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace httplib {
class Server;
}

namespace support {

class FakeTranslationService {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;

  FakeTranslationService();  // listens on 127.0.0.1 at a free port
  ~FakeTranslationService();
  FakeTranslationService(const FakeTranslationService&) = delete;
  FakeTranslationService& operator=(const FakeTranslationService&) = delete;

  // "http://127.0.0.1:<port>": the host setting of the client.
  std::string Host() const;

  // The next posts are answered with these codes in turn ("4011", "5000", "junk": a body that
  // is no JSON), then with "2000" again.
  void ScriptCodes(std::vector<std::string> codes);
  // A post whose token is not among these is answered "4011" (none named: any token goes).
  void AcceptTokens(std::set<std::string> tokens);
  void PutTranslation(const std::string& line, const std::string& translation);

  std::vector<Form> Posts() const;
  // A field of a form, or empty.
  static std::string Field(const Form& form, const std::string& name);

 private:
  std::string Answer(const Form& form);

  std::unique_ptr<httplib::Server> m_server;
  std::thread m_thread;
  int m_port = 0;
  mutable std::mutex m_mutex;
  std::deque<std::string> m_codes;
  std::set<std::string> m_tokens;
  std::map<std::string, std::string> m_translations;
  std::vector<Form> m_posts;
};

}  // namespace support

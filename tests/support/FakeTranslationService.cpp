/*
 * Runs an HTTP server on a thread of its own and answers form posts from a script. The handler
 * decodes each body and hands it to Answer, which records the form, picks a code and builds the
 * reply. Answer and the script's setters share one mutex, so the script may change while posts
 * arrive.
 */
#include "tests/support/FakeTranslationService.h"

#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "platform/http/WWWForm.h"

namespace support {

FakeTranslationService::FakeTranslationService() : m_server(std::make_unique<httplib::Server>()) {
  m_server->Post("/api/v3", [this](const httplib::Request& request, httplib::Response& response) {
    response.set_content(Answer(http::WWWForm::Decode(request.body)), "application/json");
  });
  // Binding before the thread starts fixes the port by the time the constructor returns, so Host
  // can read it without the lock.
  m_port = m_server->bind_to_any_port("127.0.0.1");
  m_thread = std::thread([this] { m_server->listen_after_bind(); });
}

FakeTranslationService::~FakeTranslationService() {
  // A stop that comes before the server runs can be lost, and the join would then never return;
  // this waits up to about a second for the start.
  for (int i = 0; i < 1000 && !m_server->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  m_server->stop();
  if (m_thread.joinable()) m_thread.join();
}

std::string FakeTranslationService::Host() const {
  return "http://127.0.0.1:" + std::to_string(m_port);
}

void FakeTranslationService::ScriptCodes(std::vector<std::string> codes) {
  const std::lock_guard lock(m_mutex);
  m_codes.assign(codes.begin(), codes.end());
}

void FakeTranslationService::AcceptTokens(std::set<std::string> tokens) {
  const std::lock_guard lock(m_mutex);
  m_tokens = std::move(tokens);
}

void FakeTranslationService::PutTranslation(const std::string& line, const std::string& translation) {
  const std::lock_guard lock(m_mutex);
  m_translations[line] = translation;
}

std::vector<FakeTranslationService::Form> FakeTranslationService::Posts() const {
  const std::lock_guard lock(m_mutex);
  return m_posts;
}

std::string FakeTranslationService::Field(const Form& form, const std::string& name) {
  for (const auto& [key, value] : form)
    if (key == name) return value;
  return {};
}

std::string FakeTranslationService::Answer(const Form& form) {
  const std::lock_guard lock(m_mutex);
  m_posts.push_back(form);
  std::string code = "2000";
  if (!m_codes.empty()) {
    code = m_codes.front();
    m_codes.pop_front();
  }
  // Checked after a scripted code was taken, so a refused post still uses one up: with "5000"
  // scripted, a wrong token gets "4011" and the next good post "2000".
  if (!m_tokens.empty() && !m_tokens.contains(Field(form, "token"))) code = "4011";
  if (code == "junk") return "<html>busy</html>";
  nlohmann::json reply = {{"code", code}};
  if (code == "2000") {
    const std::string line = Field(form, "sc");
    const auto it = m_translations.find(line);
    const std::string translation =
        it != m_translations.end() ? it->second : "[" + Field(form, "tf") + "] " + line;
    // The result is JSON dumped into a string, so the client parses twice. With tf "en" and the
    // line "hi", translateMsg is "[en] hi".
    reply["result"] =
        nlohmann::json({{"content", nlohmann::json::array({{{"translateMsg", translation}}})}}).dump();
  }
  return reply.dump();
}

}  // namespace support

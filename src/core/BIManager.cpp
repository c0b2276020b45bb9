/*
 * Turns analytics actions into form posts and sends them through a bounded queue kept in the
 * client context. An action becomes a step name and a JSON text, MakePost builds the form, and the
 * poster queues it and starts what fits. With a window manager, a task pumps the queue each frame
 * until its post has left it and then awaits the answer; otherwise the post is submitted and the
 * response callback logs a failure. A finished request only frees its slot: the next waiting post
 * starts with a later Submit or Pump.
 */
#include "core/BIManager.h"

#include <cstdlib>
#include <deque>
#include <mutex>
#include <nlohmann/json.hpp>

#include "assets/VersionHelper.h"
#include "core/ClientConfig.h"
#include "core/ClientContext.h"
#include "core/DeviceManager.h"
#include "core/GameQueries.h"
#include "core/GlobalData.h"
#include "data/MailMapTables.h"
#include "platform/engine/Connectivity.h"
#include "platform/engine/Debug.h"
#include "platform/http/HttpRequest.h"
#include "ui/UIManager.h"

namespace {

// One post: made on the main thread; its response is written by the request's thread before it
// completes and read after.
struct BiPost : engine::AsyncOperation {
  std::string step;
  std::string url;
  std::string body;
  bool awaited = false;  // a task waits for it and logs its failure
  bool started = false;  // under the poster's lock
  bool dropped = false;  // under the poster's lock; completed without being sent
  http::Response response;
};

void LogFailure(const BiPost& post) {
  engine::Debug::LogWarning("BIManager: the " + post.step + " post failed: " + post.response.error);
}

// The posts of a context: at most kMaxInFlight under way, the rest waiting in order. Shared
// with the requests' threads, which only hand back their slot.
class BiPoster : public std::enable_shared_from_this<BiPoster> {
 public:
  // Queues the post (dropping the oldest waiting one beyond the limit) and starts what fits.
  void Submit(const std::shared_ptr<BiPost>& post, const http::Options& options) {
    // Picked under the lock but logged and completed after it, so that whatever Complete sets off
    // can call the poster without locking m_mutex twice.
    std::shared_ptr<BiPost> dropped;
    {
      std::lock_guard lock(m_mutex);
      m_waiting.push_back(post);
      // The limit is tested before Pump, so it holds even when slots are free. With 32 posts
      // waiting, the 33rd pushes out the front one, never itself.
      if (m_waiting.size() > BIManager::kMaxWaiting) {
        dropped = m_waiting.front();
        dropped->dropped = true;
        m_waiting.pop_front();
      }
    }
    if (dropped) {
      engine::Debug::LogWarning("BIManager: " + std::to_string(BIManager::kMaxWaiting) +
                                " posts are waiting; the oldest (" + dropped->step + ") is dropped");
      dropped->Complete();
    }
    Pump(options);
  }
  // Starts waiting posts while slots are free; whether `post` has left the queue.
  bool Pump(const http::Options& options, const BiPost* post = nullptr) {
    // Posts are collected under the lock and started after it: the response callback locks m_mutex
    // too, and one that ran at once on this thread would deadlock.
    std::vector<std::shared_ptr<BiPost>> starting;
    bool left = false;
    {
      std::lock_guard lock(m_mutex);
      while (m_inFlight < BIManager::kMaxInFlight && !m_waiting.empty()) {
        starting.push_back(m_waiting.front());
        m_waiting.front()->started = true;
        m_waiting.pop_front();
        // The slot is taken before the request starts, so a Pump running meanwhile cannot go over
        // the limit.
        ++m_inFlight;
      }
      // A dropped post counts as having left the queue, or its task would go on pumping for ever.
      // Without a post the result stays false.
      if (post) left = post->started || post->dropped;
    }
    for (const auto& next : starting) Start(next, options);
    return left;
  }
  std::size_t InFlight() {
    std::lock_guard lock(m_mutex);
    return m_inFlight;
  }
  std::size_t Waiting() {
    std::lock_guard lock(m_mutex);
    return m_waiting.size();
  }

 private:
  void Start(const std::shared_ptr<BiPost>& post, const http::Options& options) {
    // The callback holds the poster and the post by shared_ptr, so both outlive the request even
    // if the context's state is gone by then.
    http::HttpRequest::Post(post->url, post->body, http::WWWForm::kContentType, options,
                            [self = shared_from_this(), post](const http::Response& response) {
                              post->response = response;
                              if (!post->awaited && !response.ok()) LogFailure(*post);
                              {
                                std::lock_guard lock(self->m_mutex);
                                --self->m_inFlight;
                              }
                              // Comes last: the awaiting task reads the response once the post is
                              // complete, and by then the slot has been given back as well.
                              post->Complete();
                            });
  }

  std::mutex m_mutex;
  std::deque<std::shared_ptr<BiPost>> m_waiting;
  std::size_t m_inFlight = 0;
};

struct BIManagerState {
  std::shared_ptr<BiPoster> poster = std::make_shared<BiPoster>();
  http::Options options = [] {
    http::Options o;
    o.connectTimeoutSeconds = 5;
    o.stallSeconds = 10;
    o.maxBodyBytes = 64 * 1024;  // the answer is not read
    return o;
  }();
  std::string url;
  bool urlRead = false;
  bool missingUrlLogged = false;
};

BIManagerState& State() {
  return ClientState<BIManagerState>();
}

// A post of the action's form (BIManager::BuildForm), or null (logged once) when there is no
// endpoint: then the form, which nobody would read, is not built.
std::shared_ptr<BiPost> MakePost(const std::string& step, const std::string& ext, bool ipFirst) {
  auto& state = State();
  const std::string& url = BIManager::_url();
  if (url.empty()) {
    if (!state.missingUrlLogged)
      engine::Debug::Log("BIManager: no analytics endpoint is set; actions are not posted");
    state.missingUrlLogged = true;
    return nullptr;
  }
  const http::WWWForm form = BIManager::BuildForm(step, ext, ipFirst);
  auto post = std::make_shared<BiPost>();
  post->step = step;
  post->url = url;
  // Encoded here, so a post that waits in the queue keeps the values of the moment it was made.
  post->body = form.Encode();
  return post;
}

const char* ReachabilityName(engine::NetworkReachability reachability) {
  switch (reachability) {
    case engine::NetworkReachability::NotReachable: return "NotReachable";
    case engine::NetworkReachability::ReachableViaCarrierDataNetwork: return "ReachableViaCarrierDataNetwork";
    case engine::NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  // Reached only by a value outside the listed ones, which is reported as no connection.
  return "NotReachable";
}

}  // namespace

// Returns the context's stored text itself, so assigning through the reference changes the
// endpoint of later posts. urlRead is set whatever is found, so an empty endpoint is not looked up
// again. An environment variable that is set but empty counts as unset.
std::string& BIManager::_url() {
  auto& state = State();
  if (!state.urlRead) {
    state.urlRead = true;
    const char* environment = std::getenv(kUrlEnvironment);
    state.url = environment && *environment ? environment : ClientConfig::Get(kUrlSetting);
  }
  return state.url;
}

http::Options& BIManager::PostOptions() {
  return State().options;
}

std::size_t BIManager::InFlight() {
  return State().poster->InFlight();
}

std::size_t BIManager::Waiting() {
  return State().poster->Waiting();
}

std::string BIManager::getPlatform() {
  return ClientConfig::Get(kPlatformSetting);
}

// The two tests of ipFirst exclude each other, so "ip" is written once, either before or after
// "deviceId".
http::WWWForm BIManager::BuildForm(const std::string& step, const std::string& ext, bool ipFirst) {
  http::WWWForm form;
  if (const auto user = GameQueries::User()) {
    form.AddField("uid", std::to_string(*user));
    form.AddField("country", GameQueries::Country());
  }
  if (ipFirst) form.AddField("ip", DeviceManager::GetInstance().GetIp());
  form.AddField("deviceId", GlobalData::DeviceID());
  if (!ipFirst) form.AddField("ip", DeviceManager::GetInstance().GetIp());
  form.AddField("version", VersionHelper::AppVersion());
  form.AddField("platform", getPlatform());
  form.AddField("step", step);
  form.AddField("connection", std::to_string(GameQueries::Kingdom()));
  form.AddField("gaid", GlobalData::GaidID());
  form.AddField("networkstatus", ReachabilityName(engine::Connectivity::internetReachability()));
  form.AddField("costtime", "0");
  form.AddField("prod", "10");
  form.AddField("ext", ext);
  return form;
}

void BIManager::DoAction(const BiAction& action) {
  std::string ext;
  try {
    ext = action.ToJson();
  } catch (const std::exception& e) {  // a text field that is not UTF-8
    engine::Debug::LogException(std::string("BIManager: ") + e.what());
    return;
  }
  DoAction(EmBiActionName(action.ActionType()), ext);
}

void BIManager::DoAction(const std::string& step, const std::string& ext) {
  try {
    if (UIManager* ui = UIManager::Instance().Get()) {
      ui->DoCoroutine(SendPost(step, ext));
      return;
    }
    if (auto post = MakePost(step, ext, false)) State().poster->Submit(post, State().options);
  } catch (const std::exception& e) {
    engine::Debug::LogException(std::string("BIManager: ") + e.what());
  }
}

void BIManager::DoAction(const std::vector<std::shared_ptr<BiAction>>& actions) {
  // The step comes from the first action, so a null at the front gives up the whole list, while
  // later nulls are just left out of the array.
  if (actions.empty() || !actions.front()) return;
  try {
    JsonValue list = JsonValue::array();
    for (const auto& action : actions) {
      // Built from ToJsonValue, so what a type does only in its ToJson, such as the lower-casing
      // of TUTORIAL, does not happen in a list.
      if (action) list.push_back(action->ToJsonValue());
    }
    DoAction(EmBiActionName(actions.front()->ActionType()), list.dump());
  } catch (const std::exception& e) {
    engine::Debug::LogException(std::string("BIManager: ") + e.what());
  }
}

void BIManager::DoActionNow(const BiAction& action) {
  try {
    const std::string step = EmBiActionName(action.ActionType());
    // awaited stays false on this path, so a failure is logged by the response callback and no
    // task is needed.
    if (auto post = MakePost(step, action.ToJson(), true)) {
      State().poster->Submit(post, State().options);
    }
  } catch (const std::exception& e) {
    engine::Debug::LogException(std::string("BIManager: ") + e.what());
  }
}

// Both texts are taken by value: the coroutine lives on past the caller's strings once it
// suspends.
engine::Task BIManager::SendPost(std::string step, std::string ext) {
  std::shared_ptr<BiPost> post;
  try {
    post = MakePost(step, ext, false);
  } catch (const std::exception& e) {
    engine::Debug::LogException(std::string("BIManager: ") + e.what());
  }
  if (!post) co_return;
  // Has to be set before Submit: the response callback reads it on the request's thread and would
  // otherwise log the same failure a second time.
  post->awaited = true;
  // The poster is kept by the task: a request still under way when the context ends hands its
  // slot back to it.
  const std::shared_ptr<BiPoster> poster = State().poster;
  // Copied, so that the pumping in later frames does not reach into the context's state.
  const http::Options options = State().options;
  poster->Submit(post, options);
  while (!poster->Pump(options, post.get())) co_await engine::WaitForNextFrame{};
  // A dropped post is completed too, so this wait ends for it; its response was never filled in,
  // which is why dropped is tested before the response.
  co_await post;
  if (!post->dropped && !post->response.ok()) LogFailure(*post);
}

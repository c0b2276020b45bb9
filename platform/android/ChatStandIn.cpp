/*
 * Matches activity calls by method name and plays a chat service in memory, handing unknown names
 * to the wrapped bridge. A posted line is stamped with the stored identity, appended to its
 * channel and turned into JSON that leaves through SendNativeMessage, so chat content comes back
 * as a queued message and not as the return value. The identity and alliance set by earlier calls
 * decide the stamp and whether an alliance line is echoed. Nothing here locks, so calls must not
 * overlap.
 */
#include "platform/android/ChatStandIn.h"

#include <chrono>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/android/NativeMessages.h"

namespace android {
namespace {

// The most lines a channel keeps, the newest.
constexpr std::size_t kChannelLines = 500;

// A missing argument or one of another type reads as empty text, so a short argument list does not
// throw.
std::string TextArg(const std::vector<JavaValue>& args, std::size_t index) {
  const auto* text = index < args.size() ? std::get_if<std::string>(&args[index]) : nullptr;
  return text ? *text : std::string();
}

std::int64_t NowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

// Each call adds one line, so dropping one from the front is enough to hold the limit: the 501st
// line pushes out the first.
void Keep(std::vector<ChatStandIn::Line>& channel, const ChatStandIn::Line& line) {
  channel.push_back(line);
  if (channel.size() > kChannelLines) channel.erase(channel.begin());
}

}  // namespace

ChatStandIn::ChatStandIn(std::shared_ptr<JavaBridge> inner, std::string receiver)
    : m_inner(inner ? std::move(inner) : std::make_shared<DesktopJavaBridge>()),
      m_receiver(std::move(receiver)) {}

JavaValue ChatStandIn::CallStatic(std::string_view className, std::string_view method,
                                  const std::vector<JavaValue>& args) {
  return m_inner->CallStatic(className, method, args);
}

JavaValue ChatStandIn::CallActivity(std::string_view method, const std::vector<JavaValue>& args) {
  if (method == "QyrInitSdk") {
    m_userId = TextArg(args, 0);
    m_userName = TextArg(args, 5);
    m_stopped = false;
  } else if (method == "QyrCreatScession") {
    m_session = TextArg(args, 0);
  } else if (method == "QyrSendMessage" || method == "QyrSendSystemMessage") {
    const Line line = Own(TextArg(args, 0));
    Keep(m_world, line);
    Deliver(method == "QyrSendMessage" ? "ReceiveNewData" : "ReceiveSystemData", {line});
    return std::string("ok");
  } else if (method == "QyrSendAllianceMessage") {
    const std::string alliance = TextArg(args, 0);
    const Line line = Own(TextArg(args, 1));
    Keep(m_alliances[alliance], line);
    // The line is kept under the alliance named in the call, even when it is not the player's own;
    // then there is no echo.
    if (alliance == m_allianceId) Deliver("ReceiveNewAllianceData", {line});
  } else if (method == "QyrGetChatMessage") {
    Deliver("ReceiveChatData", m_world);
    return std::string("ok");
  } else if (method == "QyrGetAllianceMeesage") {
    const auto found = m_alliances.find(TextArg(args, 0));
    // An alliance without a channel still gets an answer, an empty list.
    Deliver("ReceiveClanChatData", found == m_alliances.end() ? std::vector<Line>() : found->second);
  } else if (method == "UpDataAllianceInfo") {
    m_allianceId = TextArg(args, 0);
    m_allianceTag = TextArg(args, 1);
    // The rank stays text among the profile values, so a profile update with the same key replaces
    // it.
    m_userInfo["allianceRank"] = TextArg(args, 2);
  } else if (method == "QuiteAlliance") {
    // The rank is left in m_userInfo; the empty id is what makes Own ignore it from here on.
    m_allianceId.clear();
    m_allianceTag.clear();
  } else if (method == "QyrUPdateUserINfor") {
    m_userInfo[TextArg(args, 0)] = TextArg(args, 1);
  } else if (method == "QyrStopSDK") {
    // Only a flag for UserInfo's neighbour Stopped to report: lines are still kept and delivered
    // after it is set.
    m_stopped = true;
  } else {
    return m_inner->CallActivity(method, args);
  }
  return {};
}

ChatStandIn::Line ChatStandIn::Own(const std::string& text) const {
  Line line{m_userId, m_userName, text, m_allianceTag, 0};
  // Without an alliance the rank stays 0. Within one, atoi turns "3" into 3 and text without a
  // leading number into 0.
  if (const auto rank = m_userInfo.find("allianceRank"); rank != m_userInfo.end() && !m_allianceId.empty())
    line.allianceRank = std::atoi(rank->second.c_str());
  return line;
}

void ChatStandIn::AddWorldLine(const Line& line) {
  Keep(m_world, line);
  Deliver("ReceiveNewData", {line});
}

void ChatStandIn::AddAllianceLine(int allianceId, const Line& line) {
  const std::string alliance = std::to_string(allianceId);
  Keep(m_alliances[alliance], line);
  if (alliance == m_allianceId) Deliver("ReceiveNewAllianceData", {line});
}

void ChatStandIn::SendRaw(const std::string& method, const std::string& text) {
  SendNativeMessage(m_receiver, method, text);
}

std::vector<ChatStandIn::Line> ChatStandIn::AllianceLines(int allianceId) const {
  const auto found = m_alliances.find(std::to_string(allianceId));
  return found == m_alliances.end() ? std::vector<Line>() : found->second;
}

std::string ChatStandIn::ToJson(const std::vector<Line>& lines, std::int64_t firstId, std::int64_t sendTime) {
  nlohmann::ordered_json list = nlohmann::ordered_json::array();
  // Ids count up within the list while the time is shared: firstId 7 and sendTime 100 give
  // "7_100", then "8_100".
  std::int64_t id = firstId;
  for (const Line& line : lines) {
    list.push_back({{"ID", line.senderId},
                    {"Name", line.name},
                    {"Message", line.message},
                    {"Level", "0"},
                    {"ModId", ""},
                    {"MessageId", std::to_string(id++) + "_" + std::to_string(sendTime)},
                    {"allianceRank", line.allianceRank},
                    {"asn", line.allianceTag},
                    {"allianceId", ""}});
  }
  return list.dump();
}

void ChatStandIn::Deliver(const std::string& method, const std::vector<Line>& lines) {
  SendNativeMessage(m_receiver, method, ToJson(lines, m_nextLine, NowSeconds()));
  // Moves past the ids just written, so a line fetched again carries a new id. From 1, three lines
  // take 1 to 3 and the next delivery starts at 4; an empty list uses none.
  m_nextLine += static_cast<std::int64_t>(lines.size());
}

}  // namespace android

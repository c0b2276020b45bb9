// A stand-in for the chat plug-in of the app's Android part, for tests and the local demo. It
// answers the plug-in's eleven activity methods and passes every other call to the bridge it
// wraps. It keeps a world channel and one channel per alliance; a line posted by the player is
// stamped with the player's identity and delivered back as a new line; the two fetches deliver
// the whole channel. Tests and the demo add other players' lines and send raw texts. Lines go to
// the receiver object as the messages of the plug-in ("ReceiveNewData", ...), each a JSON list.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/android/JavaBridge.h"

namespace android {

class ChatStandIn : public JavaBridge {
 public:
  // One line of a channel, as the plug-in delivers it.
  struct Line {
    std::string senderId;  // decimal user id
    std::string name;
    std::string message;
    std::string allianceTag;
    int allianceRank = 0;
  };

  explicit ChatStandIn(std::shared_ptr<JavaBridge> inner = nullptr,
                       std::string receiver = "QyrChatController");

  JavaValue CallStatic(std::string_view className, std::string_view method,
                       const std::vector<JavaValue>& args = {}) override;
  JavaValue CallActivity(std::string_view method, const std::vector<JavaValue>& args = {}) override;
  // Objects are the wrapped bridge's.
  JavaObject NewObject(std::string_view className) override { return m_inner->NewObject(className); }
  JavaValue CallObject(JavaObject object, std::string_view method,
                       const std::vector<JavaValue>& args = {}) override {
    return m_inner->CallObject(object, method, args);
  }

  // Another player's line: kept in the channel and delivered as a new line. An alliance line
  // goes to that alliance's channel and reaches the player only while in that alliance.
  void AddWorldLine(const Line& line);
  void AddAllianceLine(int allianceId, const Line& line);
  // A raw text sent as the message `method` (broken deliveries, test texts).
  void SendRaw(const std::string& method, const std::string& text);

  // What the plug-in holds of the player.
  const std::string& UserId() const { return m_userId; }
  const std::string& Session() const { return m_session; }
  const std::string& AllianceId() const { return m_allianceId; }
  const std::map<std::string, std::string>& UserInfo() const { return m_userInfo; }
  bool Stopped() const { return m_stopped; }
  const std::vector<Line>& WorldLines() const { return m_world; }
  std::vector<Line> AllianceLines(int allianceId) const;

  // The JSON list text of lines as the plug-in writes them.
  static std::string ToJson(const std::vector<Line>& lines, std::int64_t firstId, std::int64_t sendTime);

 private:
  Line Own(const std::string& text) const;
  void Deliver(const std::string& method, const std::vector<Line>& lines);

  std::shared_ptr<JavaBridge> m_inner;
  std::string m_receiver;
  std::string m_userId, m_userName, m_session, m_allianceId, m_allianceTag;
  std::map<std::string, std::string> m_userInfo;  // the last value of each profile key
  bool m_stopped = false;
  std::vector<Line> m_world;
  std::map<std::string, std::vector<Line>> m_alliances;  // by alliance id
  std::int64_t m_nextLine = 1;                           // the next line id
};

}  // namespace android

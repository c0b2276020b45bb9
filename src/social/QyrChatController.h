// The chat plug-in bridge and the receiver of the Android side's chat and purchase callbacks.
// This holds what the login uses of it: the login time, the start of the plug-in and of its
// session, and the relay of cached store purchases. The chat itself grows with the chat feature.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"

namespace request {
class PayAndroidReq;
}

class QyrChatController : public engine::Behaviour {
 public:
  QyrChatController();
  ~QyrChatController() override;

  // The live controller, or absent.
  static engine::Ref<QyrChatController> Instance();

  // After login: starts the chat plug-in.
  void InitChatSDK() { m_sdkStarted = true; }
  // Asks for a chat session unless one is kept.
  void createChatSession() {
    if (!m_hasSession) m_sessionRequested = true;
  }
  // Sends the first cached store purchase to the server (command 601) and removes it from the
  // cache; nothing without one.
  void SendAllPayToServer();
  // Tells the chat plug-in the player's alliance: its id, name (tag), the player's job (rank) and
  // the first-join flag, as the plug-in's four texts.
  void UpDataAllianceInfo(const std::string& allianceId, const std::string& allianceName,
                          const std::string& job, const std::string& isFirstJoinAlliance);
  // Tells the chat plug-in that the player left the alliance, then clears its alliance details.
  void QuiteAlliance();

  // The Android side's word that push registration succeeded: a toast of "loading_007" (the
  // text it passes is not used).
  void onPushRegistSuccess(const std::string& text);

  static int64_t& UserLoginTime();                 // server time of the last login, seconds
  bool m_sdkStarted = false;                       // InitChatSDK ran
  bool m_sessionRequested = false;                 // a session was asked for
  bool m_hasSession = false;                       // a session is kept
  bool isWorld = true;                             // the chat shows the world channel
  std::vector<request::PayAndroidReq> m_payCache;  // store purchases not yet relayed

 protected:
  void Awake() override;
  void OnDestroy() override;
};

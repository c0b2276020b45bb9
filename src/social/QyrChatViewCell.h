// The cells of the chat window: a player's line (name with tag and rank badge, head, VIP level,
// age, the text with its map point in red, translation on demand) and a system line (an alliance
// event as a localised sentence).
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "player/DataModel.h"

namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

enum class QyrChatViewCellSys_Type {
  JoinAliance = 0,
  LeveAliance = 1,
  ChangeJob = 2,
  NewLeader = 3,
  KillOut = 4
};

class QyrChatViewCell : public engine::Behaviour {
 public:
  QyrChatViewCell() = default;
  QyrChatViewCell(const QyrChatViewCell& other) : engine::Behaviour(other) {}

  // Fills the cell with a line; the line's map point (IsMouth, K, X, Y, Z) is set on Cell_Data.
  void InitData(const DataModel::QyrWorldChatJson& line);
  // Opens the line popup for the line.
  void OnClickHead();
  // Shows the translation, or the text again when the translation is shown; the first time the
  // translation is asked for.
  void OnClickTranslate();

  DataModel::QyrWorldChatJson Cell_Data;
  engine::Ref<widgets::UILabel> Lab_MainChat, Lab_VipLeve, Lab_PlayerName, Lab_Time, Lab_NickName, Lab_Lanage;
  engine::Ref<widgets::UISprite> Spr_Jop, _sprHead, m_bg;
  engine::Ref<widgets::UIButton> m_head, m_bgButton, m_translate;
  std::string m_ChatText, m_ChatId;  // the line's text and id
  std::string m_TranslateText;       // the translation, once it came
  bool m_Translated = false;         // the translation is shown

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowTranslation(const std::string& translation);
};

class QyrChatViewCellSys : public engine::Behaviour {
 public:
  QyrChatViewCellSys() = default;
  QyrChatViewCellSys(const QyrChatViewCellSys& other) : engine::Behaviour(other) {}

  void InitData(const DataModel::QyrWorldChatJson& line);
  // The localised sentence of a system line. It reads as the event only with all its fields and
  // a sender entitled to it (the member who joined or left, the officer who changed a rank, an
  // officer above rank 2 for a new leader or an expulsion); otherwise the fallback text.
  static std::string getSysStr(const DataModel::QyrWorldChatJson& line);

  DataModel::QyrWorldChatJson Cell_Data;
  engine::Ref<widgets::UILabel> main_lab;
  engine::Ref<widgets::UISprite> m_bg;

 protected:
  void Awake() override;
};

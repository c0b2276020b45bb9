// The message board of an alliance (window 133): the messages players of any alliance left for
// it (351), each with the poster's alliance, name, text and time, and, for a player whose citadel
// has reached the alliance creation level, an input and a send button that post a message (352).
#pragma once

#include <string>

#include "net/proto/alliance.pb.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace widgets

// One message of the board.
class QyrAlianceDiplomaticCell : public engine::Behaviour {
 public:
  QyrAlianceDiplomaticCell() = default;
  QyrAlianceDiplomaticCell(const QyrAlianceDiplomaticCell& other) : engine::Behaviour(other) {}

  // The message shown; null: a log line only.
  void Init(const alliance::AllianceComment* comment);
  // The public page of the poster's alliance.
  void OnAliance_btnClick();
  void OnChange_btnClick() {}
  void OnUser_BtnClick() {}

  engine::Ref<widgets::UILabel> Lab_AlianceName, Lab_AlianceNickName, Lab_AlianceMain, Lab_Time;
  engine::Ref<widgets::UISprite> ALiance_huizhang;
  engine::Ref<widgets::UIButton> Change_btn, Aliance_btn, User_Btn;
  alliance::AllianceComment ALianceCommentData;

 protected:
  void Awake() override { FindWidgets(); }

 private:
  void FindWidgets();
};

class QyrAlianceDiplomatic : public PopupPanel {
 public:
  QyrAlianceDiplomatic() = default;
  QyrAlianceDiplomatic(const QyrAlianceDiplomatic& other) : PopupPanel(other) {}

  // Shows window 133 under the centre anchor (remove time 5) with the board of that alliance.
  static engine::Ref<QyrAlianceDiplomatic> ShowBoard(int allianceId);

  void SetInistData(int allianceId);
  // Asks for the board of m_AlianceId (351); the reply rebuilds the rows.
  void InitScrByData();
  void OnInputBtnClick();
  void OnSendBtnClick();
  // The popup close, then window 133 hidden.
  void Close() override;
  void ClearAllChild();

  engine::Ref<engine::Transform> m_gridTr, m_AlianceItemCopy;
  engine::Ref<widgets::UIScrollView> m_ScrollView;
  engine::Ref<widgets::UIButton> m_InPut, m_OkChangCliack;
  engine::Ref<widgets::UILabel> m_LabInPut;
  int m_AlianceId = 0;

 protected:
  // The citadel condition, decided once: below the creation level neither input nor send.
  void Awake() override;
  void OnDisable() override { ClearAllChild(); }

 private:
  void Post(const std::string& text);
};

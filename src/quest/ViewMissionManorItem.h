// A quest cell of the quest window's city page and of the HUD quest tip: the quest's text, its
// highlight while selected, and for a completed-quest cell the claim button.
#pragma once

#include <memory>

#include "platform/engine/Delegate.h"
#include "platform/engine/GameObject.h"

class QuestClientData;
namespace widgets {
class UILabel;
}

// The kind of a row of the city quest page.
enum class MissionCellType : int {
  Recommend = 0,
  CompleteTitle = 1,
  CompleteItem = 2,
  NewTitle = 3,
  NewItem = 4,
};

class ViewMissionManorItem : public engine::Behaviour {
 public:
  ViewMissionManorItem() = default;
  ViewMissionManorItem(const ViewMissionManorItem& other)
      : engine::Behaviour(other), m_missionCellType(other.m_missionCellType) {}

  // Raised with the id of the quest a cell selects.
  static engine::Delegate<void(int)>& SelectChange();

  void Init(std::shared_ptr<QuestClientData> quest) { m_questClientData = std::move(quest); }
  // The text and, for a cell with one, the claim button shown exactly while the quest is complete.
  void Refresh();
  // Init and Refresh; the text is left as it is when the cell already shows that quest's text.
  void Show(std::shared_ptr<QuestClientData> quest);
  void SetSelect(int selectID);  // highlighted exactly when it is this cell's quest
  void OnClick();                // selects this cell's quest
  void ReceiveOnClick();         // claims the quest's reward; its icons start at "Reward"

  engine::Ref<widgets::UILabel> m_desLabel;      // "DesLabel"
  engine::Ref<engine::GameObject> m_select;      // "Select"
  engine::Ref<engine::Transform> m_rewardTr;     // "Reward"
  engine::Ref<engine::GameObject> m_receiveBtn;  // "ReceiveBtn"
  MissionCellType m_missionCellType = MissionCellType::NewItem;
  std::shared_ptr<QuestClientData> m_questClientData;
  bool isEnable = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RefreshClaim();
  engine::DelegateToken m_selectToken;
  const QuestClientData* m_textOf = nullptr;  // the quest whose text the label shows
  int m_textLanguage = -1;                    // the language it was shown in
};

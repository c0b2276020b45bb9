// The hospital window (window 24): one row per wounded soldier kind with the count to heal, the
// resources, time and diamond price of the choice, and healing as a timed queue or at once for
// diamonds. Each fill preselects as many wounded as the player's resources pay.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "army/ViewSoliderTreatItem.h"
#include "city/ViewBuildBase.h"
#include "net/SocketConnectEventArgs.h"
#include "net/proto/request.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/ViewResourceItem.h"
#include "ui/ProgressBars.h"

class CSLGObject;

class ViewHospital : public ViewBuildBase {
 public:
  ViewHospital() = default;
  ViewHospital(const ViewHospital& other) : ViewBuildBase(other) {}  // finds its own widgets

  // The object's building becomes the current one (when given); then window 24 opens under the
  // centre anchor, destroyed when it closes.
  static void ShowHosptital(CSLGObject* obj);
  // Where the hospital queue's bar hangs while a hospital window exists.
  static engine::Ref<engine::Transform>& _posProcessTreat();

  void RefreshUI() override;
  void BuildInfoCloseCallBack() override { ShowHosptital(nullptr); }
  void CloseView() override {}

  // Fills or refreshes the rows from the army list, then preselects.
  void InitSolider(const std::vector<response::UserArmy>& lstArmy);
  // The totals, labels and prices of the choice.
  void ComputeTreatResource();
  // Chooses, row by row, as many wounded as the running resources pay.
  void ComputeMaxTreatLst();
  // The most soldiers of the kind the amounts pay at its heal costs; a cost below 1 does not limit.
  static int64_t ComputeMaxTrainNum(const SoldierClientData& data, int64_t food, int64_t wood, int64_t ore,
                                    int64_t stone, int64_t silver);
  void UpdateTreatNum(int64_t num);
  void SetClearBtn(bool isSelect);
  // The chosen counts by kind in row order (each at most 2147483647).
  request::ArmyListReq GeeTreatList() const;
  bool UpdateTreatQue();
  void OnTreatSuccess(Network::SocketConnectEventArgs* e);
  // The army changed: the rows again from the army list.
  void OnUpdateArmy();
  // The HOSPITAL_CAPACITY buffs: flat x (1 + percent); 0 without one.
  static float GetTreatBuffCount();

  void TreatNormalOnClick();
  void TreatDiamonOnClick();
  void AllOnClick();
  void ClearOnClick();

  std::vector<std::pair<int, engine::Ref<ViewSoliderTreatItem>>> _dicSoliderSelect;  // in the order added
  int64_t _treatNum = 0;
  int64_t _treatMaxNum = 1000;
  int64_t _woundedNum = 0;
  int64_t _resFood = 0, _resWood = 0, _resOre = 0, _resStone = 0, _resSilver = 0;
  int64_t _timeHeal = 0;
  int64_t _diamonConsume = 0;
  bool _isResEnough = false;
  engine::Ref<ViewProgressUpTreatSolider> _barTreatSolider;
  bool m_rowsMade = false;

  engine::Ref<engine::Transform> m_grid;            // "SelectSolider/DragPanel_Soilder/Tab_Soilders"
  engine::Ref<engine::Transform> m_itemTemplate;    // "ViewSoilderTreatItem"
  engine::Ref<ViewResourceItem> m_resourceItem;     // "ViewResourceItem"
  engine::Ref<widgets::UIButton> m_btnTreatNormal;  // "Btn_TreatNormal"
  engine::Ref<widgets::UILabel> m_labTime;          // "Btn_TreatNormal/Lab_Time"
  engine::Ref<widgets::UIButton> m_btnTreatDiamon;  // "Btn_TreatDiamon"
  engine::Ref<widgets::UILabel> m_labPrice;         // "Btn_TreatDiamon/Lab_Price"
  engine::Ref<widgets::UILabel> m_labTreatInfo;     // "Lab_TreatInfo"
  engine::Ref<widgets::UILabel> m_labNoTreat;       // "Lab_NoTreat"
  engine::Ref<widgets::UILabel> m_labWounded;       // "Lab_Wounded"
  engine::Ref<widgets::UILabel> m_labFunction;      // "Lab_Function"
  engine::Ref<widgets::UIButton> m_btnAll;          // "Btn_All"
  engine::Ref<widgets::UIButton> m_btnClear;        // "Btn_Clear"
  engine::Ref<widgets::UISlider> m_barLevPercent;   // "BarLevPercent": looked up only

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Ref<ViewSoliderTreatItem> Row(int soliderId) const;
  engine::Ref<ViewSoliderTreatItem> MakeRow(const response::UserArmy& record);
  void ShowOverCapacity() const;
};

// The research upgrade window (74): starts the research of a technology's next level, in the
// research queue or at once for diamonds. While the technology is being researched it shows
// the running bar instead of its buttons and times.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "city/ScienceTempData.h"
#include "city/UpdatesBase.h"

class CScienceCell;
class ScienceClientData;

class UpdateScience : public UpdatesBase {
 public:
  UpdateScience() = default;
  UpdateScience(const UpdateScience& other) : UpdatesBase(other) {}

  static std::shared_ptr<ScienceTempData>& m_scienceTempData();  // the subject

  // Stores the record, shows window 74, then stores the two callbacks.
  static void ShowUpdateScience(std::shared_ptr<ScienceTempData> p_scienceTempData,
                                UpdateCallBack p_updateBuildingCallBack, CloseCallBack p_closeCallBack,
                                bool isCreate);
  // Hides window 74 and raises updateBuildingCallBack when set (it stays stored).
  static void ClosePanel();
  static void CloseView();

  void IsResearching();
  void ScienceChange();
  // Wood, stone, ore and food cover the row's costs (silver is not compared).
  bool ResIsEnableUp() const;
  bool PreConditionIsReach() override;
  static bool HasScienceReachCondition(const std::string& preScience);

  void GetUI() override;
  void InitData() override;
  void RefreshUI() override;
  void CreateProgress() override;
  void CreateSelfProgress();
  void CreatePreScience(const std::string& preScience);
  void CreateUpBuffEffect();
  void GoToUpBuildCallBack() override;
  void ImmediatelyOnClick() override;
  void ImmediateAffirm() override;
  void UpBuildOnClick() override;
  void BuildInfoOnClick() override;
  void Close() override;
  void GoBuyGoldCallBack() {}

  std::shared_ptr<ScienceClientData> m_scienceClientData;
  CScienceCell* m_scienceCell = nullptr;
  bool isResearching = false;
  engine::Ref<engine::Transform> m_queueParent;                  // "QueueParent"
  std::vector<engine::Ref<engine::Transform>> m_progressTrList;  // the research bars shown

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

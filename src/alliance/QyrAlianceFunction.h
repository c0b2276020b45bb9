// The alliance functions menu (window 92): one panel per rank with what that rank may do to the
// alliance as a whole: the public page, leaving (306), the notice, public description and slogan
// (320), and for the leader the recruit setting (324), disbanding (301), handing over the
// leadership, the language (346), the badge (347), the name and the short name.
#pragma once

#include <array>
#include <string>

#include "alliance/QyrAlianceController_Leve.h"
#include "platform/engine/GameObject.h"
#include "ui/PopupPanel.h"

namespace widgets {
class UIButton;
class UILabel;
}  // namespace widgets
enum class ItemType : int;

class QyrAlianceFunction : public PopupPanel {
 public:
  QyrAlianceFunction() = default;
  QyrAlianceFunction(const QyrAlianceFunction& other) : PopupPanel(other) {}

  // Shows window 92 under the centre anchor (remove time 5) on the panel of that rank.
  static engine::Ref<QyrAlianceFunction> ShowFunctions(int rank);

  // Stores the rank and shows its panel only; 0 changes no panel.
  void SetAlianceLeve(int rank);
  void RefreshView();
  // Shows exactly panel `index` of the five.
  void OpenViewLeague(int index);

  void AliancePublicInfo();
  void ChangGongkai();
  void ChangeMengneiXuuangao();
  void ChangeBiaoyu();
  void InputNameCallBack(const std::string& text);
  void OnAlianceZhaomuBtnClick();
  void OLanguesChangeBtnClick();
  void OnCallBack(const std::string& language);
  void OnBgChangeBtnClick();
  void OnBgChangeCallBack(const std::string& code);
  void UseChangeAlianceName();
  void UseChangeAlianceSlogn();
  void AlianceAbdicateBtnClick();
  // Asks twice, then sends 306.
  void OnOutAlianceBtnClick();
  void OnClearAlianceBtnClick();

  // The caption of a join type: "alliance_join_030" for 1, "alliance_join_029" otherwise.
  static const char* JoinTypeKey(int joinType);

  std::array<engine::Ref<engine::GameObject>, 5> Panels;  // by rank - 1
  QyrAlianceController_Leve m_alinace_leve = Not_set;
  engine::Ref<widgets::UILabel> m_zhaomu_type, m_Title_Label;
  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UIButton> m_Public_Btn, m_Public_Btn2, m_Public_Btn3, m_Public_Btn4,
      m_ChangePublicInfo;
  engine::Ref<widgets::UIButton> m_OutAliance_Btn, m_OutAliance_Btn2, m_OutAliance_Btn3, m_OutAliance_Btn4;
  engine::Ref<widgets::UIButton> m_ChangeMengNei, m_ChangeMengNei4, m_ChangeGongkai, m_ChangeGongkai4,
      m_ChangeBiaoyu, m_ChangeBiaoyu4;
  engine::Ref<widgets::UIButton> AlianceZhaomu, m_ClearAliance_Btn, m_abdicateBtn, m_ChangAlianc_langue,
      m_ChangHuizhang, m_changAlianceName, m_changAlaincsuoxie;

 protected:
  // Binds every button and sets the recruit caption.
  void Awake() override;

 private:
  void UseRenameItem(ItemType type);
  void ConfirmLeave(bool second);
};

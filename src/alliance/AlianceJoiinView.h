// The search tab of the join-or-create window: alliances found by name and language, the
// biggest first, one row each. Showing the tab searches with the current filter; so does Find.
#pragma once

#include <string>
#include <vector>

#include "net/proto/alliance.pb.h"
#include "platform/engine/GameObject.h"

namespace widgets {
class UIButton;
class UIInput;
class UILabel;
class UIScrollView;
}  // namespace widgets

class AlianceJoiinView : public engine::Behaviour {
 public:
  AlianceJoiinView() = default;
  AlianceJoiinView(const AlianceJoiinView& other) : engine::Behaviour(other) {}

  // Sends the search (322) with the name and the language filter (empty: none); its reply is
  // sorted and listed.
  void SeachRefreshBy(const std::string& name, const std::string& language);
  // The rows of the alliances, or the nothing-found label for none.
  void InitScrByData(const std::vector<alliance::AllianceSimpleInfo>& list);
  // By members, most first; alliances of equal members keep their order.
  static void BubbleSort(std::vector<alliance::AllianceSimpleInfo>& list);
  void ClearAllChild();
  void OnFindBtnClick();
  void OnChangeLangueBtnClick();
  // The chosen language filter (its row id in decimal).
  void CallBackLeange(const std::string& language);
  void OnClear_langue();
  void OnClear_name();
  void CallBackNameChange();

  engine::Ref<widgets::UIInput> m_AlianceName;
  engine::Ref<widgets::UILabel> m_Lable_AlianceName;
  engine::Ref<widgets::UIButton> m_AlianceLangue;
  engine::Ref<widgets::UILabel> m_Lable_AlianceLangue;
  engine::Ref<widgets::UIButton> m_Find_Btn, Clear_langue, Clear_name;
  engine::Ref<engine::Transform> m_gridTr;
  engine::Ref<engine::Transform> m_AlianceItemCopy;
  engine::Ref<widgets::UIScrollView> m_ScrollView;
  engine::Ref<widgets::UILabel> m_NoSeaaachIttem;
  engine::Ref<engine::Transform> tr;
  std::string _languageKey;  // the language filter; empty: none

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

// The shelter selection window (window 57): every soldier kind with soldiers at home, from the
// end of the army list, chosen within the most one hiding may take (the march size), whether the
// lord hides as well, and the hiding request (command 164) for the duration chosen in the
// shelter window.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "army/ViewSoliderSelectItem.h"
#include "net/SocketConnectEventArgs.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "ui/PopupPanel.h"

class PlayUIAnimAndParticle;
namespace widgets {
class UIGrid;
}  // namespace widgets

class ViewSelectArmyHidden : public PopupPanel {
 public:
  ViewSelectArmyHidden() = default;
  ViewSelectArmyHidden(const ViewSelectArmyHidden& other) : PopupPanel(other) {}  // finds its own widgets

  // Opens window 57 under the centre anchor (kept 5 s after it closes).
  static void ShowViewSelectArmyHidden();
  // Hides window 57 (remove time 5).
  static void CloseViewSelectArmyHidden();
  // The reply of 164: the army list it carries replaces the player's, without army events.
  static void OnReceiveHiddenArmy(Network::SocketConnectEventArgs* e);

  // The choice made afresh, the labels and the rows.
  void RefreshUI();
  // The limit and the choice: as many as the limit allows from the end of the army list (or
  // none), kind by kind.
  virtual void GetData();
  // One row per kind at home, the previous fill's rows destroyed.
  virtual void OnRefreshItem();
  // The kind's row gets back the full range of its soldiers at its chosen count.
  void Reset(int m_armyID, int64_t m_count);
  // A row's new count: a total beyond the limit holds this kind to the room left.
  void SelectChangeCallBack(int m_armyID, int64_t m_count);
  void SetSelectLabel();
  int64_t SoliderSelect(int m_armyID) const;
  void ResetClearLabel();
  void ClearSoliderOnClick();
  void SelectLordChange();
  // Refuses an empty choice; else the confirm animation, at whose end the request goes.
  void AffirmOnClick();
  // Every chosen kind (those at 0 too), the lord flag and the duration, as command 164; then closes.
  void SendHiddenArmy();
  void RepositionGrid();

  std::vector<response::UserArmy> userArmyList;
  std::vector<std::pair<int, int64_t>> m_selectSoliderDic;  // in the order the kinds were added
  std::map<int, engine::Ref<ViewSoliderSelectItem>> soliderSelectDic;
  int64_t m_maxSelectCount = 0;
  int64_t m_selectSoliderTotal = 0;
  bool m_isSelectLord = false;
  bool selectAllArmy = true;
  std::vector<engine::Ref<engine::Transform>> trList;

  engine::Ref<widgets::UIToggle> m_lordToggle;  // "SelectHero"
  engine::Ref<widgets::UISprite> m_lordIcon;    // "SelectHero/LordIcon"
  engine::Ref<engine::Transform> m_gridTr;      // "ScrollView/Grid"
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<engine::Transform> m_itemTemplate;      // "ScrollView/Grid/Item"
  engine::Ref<widgets::UILabel> m_selectResultLabel;  // "SelectResultLabel"
  engine::Ref<widgets::UILabel> m_totalLabel;         // "TotalLabel"
  engine::Ref<widgets::UILabel> m_hiddenTimeLabel;    // "HiddenTimeLabel"
  engine::Ref<widgets::UIButton> m_clearBtn;          // "ClearBtn"
  engine::Ref<widgets::UILabel> m_clearLabel;         // "ClearBtn/Label"
  engine::Ref<widgets::UIButton> m_sureBtn;           // "SureBtn"
  engine::Ref<engine::GameObject> m_particle;         // "SureBtn/bangzi/ParticleSystem"
  engine::Ref<PlayUIAnimAndParticle> m_anim;          // anywhere below the window

 protected:
  void Awake() override;
  void OnEnable() override;
  // The rows are destroyed: nothing of the list outlives a hide (a kept row shown again would
  // report its old count).
  void OnDisable() override;

 private:
  int64_t* Chosen(int armyId);
};

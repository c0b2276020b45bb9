// The gift window (124): the player's alliance gift chests with their countdowns, the gift level
// with its experience bar, the key bar and the chest count; it opens chests one by one and
// clears opened ones one by one or all at once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/proto/alliance.pb.h"
#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/PopupPanel.h"

class QyrAlianceGift;

// One cell of the chest list.
class QyrAlianceGiftItem : public engine::Behaviour {
 public:
  // The remaining time as [d:]hh:mm:ss, each part at least two digits (days only from one day).
  static std::string TimeText(double seconds);

  void InitLMGiftItem(const alliance::AllianceGift& gift);
  void Refresh();
  // Open: sends 336 for this chest.
  void OnGetBtnClick();
  // Clear one: sends 337 for this chest.
  void OnDelBtnClick();
  // Finds the widgets and binds the buttons, once (also before the cell first wakes).
  void Find();
  // The countdown step of one frame of dt seconds.
  void Tick(float dt);

  std::optional<alliance::AllianceGift> allianceGift;
  double timeLeft = -1.0;
  float bigSecond = 0.0f;
  engine::Ref<widgets::UISprite> IconSprite, giftNumSprite2, timeSprite;
  engine::Ref<widgets::UILabel> GiftLevelLabel, GiftTypeLabel, giftNumLabel1, giftNumLabel2, btnLabel,
      gotLabel, timeLable;
  engine::Ref<widgets::UIButton> getBtn, delBtn;

 protected:
  void Awake() override { Find(); }
  void Update() override;

 private:
  bool m_found = false;
};

class QyrAlianceGift : public PopupPanel {
 public:
  QyrAlianceGift() = default;
  QyrAlianceGift(const QyrAlianceGift& other) : PopupPanel(other) {}

  // Shows window 124 under the centre anchor (remove time 5) with the list's chests and level data.
  static engine::Ref<QyrAlianceGift> ShowGifts(const alliance::AllianceGiftList& gifts, int giftCount);
  // The shown gift window, when it is active.
  static engine::Ref<QyrAlianceGift> Shown();
  // The new-gift push: an active gift window fetches its list again (335).
  static void RefreshShown();

  void SetAllianceGifts(std::vector<alliance::AllianceGift> gifts);
  void InitLMAlicanceGift(int giftLev, int giftLevExp, int keyAmount, int currentGiftNum, int giftID);
  // Refills every cell, for as many cells as the list holds chests.
  void RefreshScrolView();
  void RefreshData(int refreshLev);
  void SetOpenedGift(const alliance::AllianceGift& gift, int keyNum, int expNum);
  void ClearTheGift(int giftID);
  void ClearGotGift();
  virtual void OnRefreshItem(engine::GameObject& cell, int index);
  void RepositionGrid();
  void PopTips();
  // The key bar's clip width for the keys held.
  float KeyClipWidth() const;

  int m_giftLev = 0;
  int m_giftLevExp = 0;
  int m_giftLevupExp = 0;
  int m_keyAmount = 0;
  int m_maxKeyAmount = 1;
  int m_currentGiftNum = 20;
  int getGiftLen = 212;
  int getGiftWidth = 64;
  std::optional<std::string> itemName;  // the localised name of the item of the second prompt
  std::vector<alliance::AllianceGift> allianceGiftList;

  engine::Ref<widgets::UIButton> GiftPackBtn, GiftPictureBtn, DesSpriteBtn, ClearGiftsBtn;
  engine::Ref<widgets::UILabel> GiftPackLev, LevValueLabel, MaxGiftNumLabel, GetGiftNeedLabel,
      GiftPromptLabel1, GiftPromptLabel2;
  engine::Ref<widgets::UIProgressBar> GiftPackProcess;
  engine::Ref<widgets::UIPanel> PanelClipProcess;
  engine::Ref<widgets::UISprite> GetGiftSprite;
  engine::Ref<widgets::LoopScrollView> loopScrollView;
  engine::Ref<widgets::UIGrid> grid;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowTip(const engine::Ref<widgets::UIButton>& button);
};

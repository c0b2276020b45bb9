// The wall's hero lineup (window 81): the hero picker with its cards (troop type and count led)
// and five slots on an arc, the slots past the wall's allowance locked; the lineup's march
// skill effects, a quick button that fills or empties the lineup, a hero's march tips and the
// confirm button, which hands the lineup to the opener.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hero/ViewSelectHero.h"
#include "ui/PopupPanel.h"

class ViewShowHeroMarch;
namespace widgets {
class UILabel;
class UISprite;
}  // namespace widgets

class ViewHeroArraySelect : public PopupPanel {
 public:
  using HeroList = UserHeroList;
  using SelectCallBackType = std::function<void(const HeroList&)>;

  ViewHeroArraySelect() = default;
  ViewHeroArraySelect(const ViewHeroArraySelect& other) : PopupPanel(other) {}

  // The opener's lineup, which the picker edits while the window is open; the cap; the two
  // callbacks. Each opening replaces them; they outlive the window.
  static std::shared_ptr<HeroList>& m_userHeroList();
  static int& m_maxHero();
  static std::function<void()>& CloseCallBack();
  static SelectCallBackType& SelectCallBack();

  // Keeps the four and opens window 81 under the centre anchor (kept when hidden).
  static engine::Ref<ViewHeroArraySelect> ShowViewHeroArraySelect(const HeroList& userHeroList, int maxCount,
                                                                  std::function<void()> closeCallBack,
                                                                  SelectCallBackType selectCallBack);
  static void CloseViewHeroArraySelect();
  // The popup's close, then the close callback.
  void Close() override;

  void SureOnClick();
  void ClearOnClick();
  void ResetClearLabel();
  void UserHeroClick(const HeroPtr& hero);
  void SetBuff();
  static bool IsContent(int heroID, const HeroList& heroes);

  engine::Ref<ViewSelectHero> m_viewSelectHero;
  engine::Ref<widgets::UIButton> m_clearBtn, m_sureBtn;
  engine::Ref<widgets::UILabel> m_clearLabel, m_Lab_LeadEffect;
  engine::Ref<ViewShowHeroMarch> m_viewShowHeroMarch;
  bool isSelectAll = false;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();
  bool m_awake = false;
};

// A slot of the lineup: filled, free ("Add") or locked past the wall's allowance.
class ViewHeroArrSelect : public ViewSelectHeroItemBase {
 public:
  enum HeroState : int { Lock = 1, UnLock = 2, SelectHero = 4 };

  ViewHeroArrSelect() = default;
  ViewHeroArrSelect(const ViewHeroArrSelect& other) : ViewSelectHeroItemBase(other) {}

  void SetUI() override;
  void ItemOnClick() override;
  bool IsState(int state) const { return (m_HeroState & state) == state; }

  engine::Ref<widgets::UILabel> _labLev;
  engine::Ref<widgets::UISprite> m_icon;
  engine::Ref<engine::Transform> m_select, m_add, m_lock;
  int m_HeroState = Lock;

 protected:
  void Awake() override;
};

// A card of the lineup's grid: head, rank, quality, troop type and count led, level; a tap on
// the head shows the hero's march tips.
class ViewHeroArr : public ViewHeroDataItemBase {
 public:
  ViewHeroArr() = default;
  ViewHeroArr(const ViewHeroArr& other) : ViewHeroDataItemBase(other) {}

  static engine::Delegate<void(const HeroPtr&)>& UserHeroClick();

  void Init(const HeroPtr& userHero, const OnSelectHero& callback) override;
  void RefreshUI() override;
  void HeadOnClick();

  engine::Ref<widgets::UIButton> m_headBtn;
  engine::Ref<widgets::UISprite> _sprHead, _sprRank, _sprQuality;
  engine::Ref<widgets::UILabel> _labLeadType, _labLev, _labLeadNum;
  engine::Ref<engine::Transform> TsSelect;
  HeroPtr _heroData;

 protected:
  void Awake() override;

 private:
  // What the card last drew, so that a change of the choice redraws only its mark.
  struct Drawn {
    const common::ClientUserHero* hero = nullptr;
    int level = 0, rank = 0, quality = 0;
    bool operator==(const Drawn&) const = default;
  };
  Drawn m_drawn;
};

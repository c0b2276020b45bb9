// The hero detail window (window 83): a header with name, title, might, level, rank, type and
// experience, the hero's model to turn by dragging, and three tabbed pages (trophies and medals,
// skills, attributes). Previous and next step through the owned heroes; in preview mode it shows
// a hero at its maximum.
#pragma once

#include <functional>
#include <memory>

#include "hero/PageBaseRpgHero.h"
#include "hero/UserHeroManager.h"
#include "ui/PopupPanel.h"

class RpgHeroClientData;
class ViewHeroBagItemBase;
class ViewHeroDetailPropInfo;
class ViewShowHeroModel;
namespace widgets {
class SpinWithMouse;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
class UIToggle;
}  // namespace widgets

// The header: "Lab_Lev", "Lab_Name", "Lab_NickName", "Lab_Might", "Lab_Exp", "Lab_Preview",
// "Bar_Exp", "Spr_Rank", "Spr_Type".
class ViewHeroDetailBaseInfo : public engine::Behaviour {
 public:
  ViewHeroDetailBaseInfo() = default;
  ViewHeroDetailBaseInfo(const ViewHeroDetailBaseInfo& other) : engine::Behaviour(other) {}

  // Stores both; redraws when refresh is set or the header has been shown.
  void InitData(std::shared_ptr<RpgHeroClientData> client, HeroPtr userHero, bool refresh);
  void Refresh();

  engine::Ref<widgets::UILabel> _labLev, _labName, _labNickName, _labMight, _labExp, _labPreview;
  engine::Ref<widgets::UIProgressBar> _barHeroExp;
  engine::Ref<widgets::UISprite> _sprRank, _sprType;
  std::shared_ptr<RpgHeroClientData> ClientData;
  HeroPtr UserHeroData;
  bool isEnabled = false;

 protected:
  void Awake() override;
  void OnEnable() override;
};

class ViewHeroDetail : public PopupPanel {
 public:
  using HeroNotice = std::function<void(EmHeroOption, const HeroPtr&)>;

  ViewHeroDetail() = default;
  ViewHeroDetail(const ViewHeroDetail& other) : PopupPanel(other) {}  // finds its own

  static engine::Ref<ViewHeroDetail>& Instance();
  // The preview mode of the hero shown last.
  static bool& Preview();
  // The notice a bag cell's trophy strip installs before it opens the window; the trophy and
  // medal page hands it to its parts.
  static HeroNotice& OnUpdateHero();

  // Open window 83 under the centre anchor (remove time 0) for a bag cell or a hero record.
  static engine::Ref<ViewHeroDetail> ShowHeroDetailInfo(const engine::Ref<ViewHeroBagItemBase>& item,
                                                        bool preview);
  static engine::Ref<ViewHeroDetail> ShowHeroDetailInfo(const HeroPtr& data, bool preview);
  // Hides window 83 with remove time 5.
  static void ClosHeroDetail();
  // Shows or hides the window, its content and the model while the window exists.
  static void TogShow(bool show);

  void Init(const engine::Ref<ViewHeroBagItemBase>& item, bool preview);
  void Init(const HeroPtr& herodata, bool preview);
  void UpdateDetail(int index);
  void UpdateBtnState(int index);
  void UpdatePanel();
  void ChangePanel(EmTabType tabType, bool isShow);
  void InitDetailData();
  void InitBaseData(bool refresh);
  void InitPropData();
  void InitSkillData();

  engine::Transform* TsHeroDetail() const { return _tsHeroDetail.Get(); }
  const engine::Ref<ViewShowHeroModel>& ViewModel() const { return _viewModel; }

  engine::Ref<engine::Transform> _tsHeroDetail, _tabs, _pages;
  engine::Ref<widgets::SpinWithMouse> _dragHero;
  engine::Ref<widgets::UIButton> _btnPre, _btnNext;
  HeroPages _dicPanels;
  engine::Ref<widgets::UIToggle> _skillTog;
  EmTabType _curTabType = EmTabType::None;
  HeroPtr userHeroData;
  int _heroId = 0;
  std::shared_ptr<RpgHeroClientData> _characterData;
  engine::Ref<ViewShowHeroModel> _viewModel;
  engine::Ref<ViewHeroBagItemBase> _curItem;
  int _curIndex = 0;
  engine::Ref<ViewHeroDetailBaseInfo> _viewBaseInfo;
  engine::Ref<ViewHeroDetailPropInfo> _viewPropInfo;
  engine::Ref<PageBaseRpgHero> _viewSkillInfo;  // the skill page, when the template has one

 protected:
  void Awake() override;
  void Start() override;  // replaces the popup base's first-show step
  void OnDestroy() override;

 private:
  void RefillKept(bool preview);
  void OnClickPre();
  void OnClickNext();
  bool m_started = false;
};

// The choice between finishing a hero's rank or quality rise at once for diamonds and the free,
// timed rise (windows 101 and 102), and the preview of the next rank (window 82): its six
// trophies, its number and the troops a hero leads there.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "hero/UserHeroManager.h"
#include "ui/PopupPanel.h"

class ViewHeroEquips;
namespace widgets {
class UIButton;
class UILabel;
class UISprite;
}  // namespace widgets

// While the hero model window shows, moves the window under its 2D root at its origin (drawn over
// the model); with setLayers the window's tree goes to the layer "3DUI" then, else to "UI".
void PlaceOverHeroModel(engine::Transform& window, bool setLayers = false);

class ViewSelectDiamonOrFree : public PopupPanel {
 public:
  using Callback = std::function<void()>;

  ViewSelectDiamonOrFree(const ViewSelectDiamonOrFree& other) : PopupPanel(other) {}  // finds its own

  // Sets the hero only.
  void Init(HeroPtr herodata) { UserHeroData = std::move(herodata); }

  // Paid at once: refused with "钻石不足" when the diamonds are fewer than the price.
  virtual void OnDoDiamon();
  virtual void OnDoFree();
  // Works out the price and the time of the rise and shows them.
  virtual void RefreshUI();

  engine::Ref<widgets::UILabel> _labTittle, _labDoDiamon, _labDoDiamonDesc, _labDiamonNum, _labDoFree,
      _labDoFreeDesc, _labFreeNum;
  engine::Ref<engine::Transform> _tsDiamon, _tsFree;
  engine::Ref<widgets::UISprite> _sprDoDiamon, _sprDoFree;
  engine::Ref<widgets::UIButton> _btnDoDiamon, _btnDoFree;
  int64_t _diamon = 0;
  Callback onDoDiamon, onDoFree;
  HeroPtr UserHeroData;

 protected:
  ViewSelectDiamonOrFree() = default;
  void Awake() override;
  void Start() override;

  // The seconds of the rise; none when the hero is at its last rank or quality.
  virtual std::optional<int> RiseSeconds() const = 0;
  // Sends the rise with the request's hero, immediacy and cost.
  virtual void SendRise(bool immediately, int64_t price) = 0;

 private:
  // Sends the rise (none at the last step), then runs the opener's callback once and closes.
  void Choose(bool immediately);
};

class ViewSelectDiamonOrFreeUpRank : public ViewSelectDiamonOrFree {
 public:
  ViewSelectDiamonOrFreeUpRank() = default;
  ViewSelectDiamonOrFreeUpRank(const ViewSelectDiamonOrFreeUpRank& other) : ViewSelectDiamonOrFree(other) {}

  // Opens window 101 under the centre anchor (remove time 0), over the hero model while one shows.
  static engine::Ref<ViewSelectDiamonOrFreeUpRank> ShowUpRank(const HeroPtr& heroData, Callback onDiamon,
                                                              Callback onFree);

 protected:
  std::optional<int> RiseSeconds() const override;
  void SendRise(bool immediately, int64_t price) override;
};

class ViewSelectDiamonOrFreeUpQuality : public ViewSelectDiamonOrFree {
 public:
  ViewSelectDiamonOrFreeUpQuality() = default;
  ViewSelectDiamonOrFreeUpQuality(const ViewSelectDiamonOrFreeUpQuality& other)
      : ViewSelectDiamonOrFree(other) {}

  // Opens window 102 the same way.
  static engine::Ref<ViewSelectDiamonOrFreeUpQuality> ShowUpQuality(const HeroPtr& heroData,
                                                                    Callback onDiamon, Callback onFree);

 protected:
  std::optional<int> RiseSeconds() const override;
  void SendRise(bool immediately, int64_t price) override;
};

// The next rank's preview: "Lab_Tittle", "Lab_NextRank", "Lab_NextRankLead", "ViewHeroEquips"
// and "Spr_Rank_Cur".
class ViewHeroUpRank : public PopupPanel {
 public:
  ViewHeroUpRank() = default;
  ViewHeroUpRank(const ViewHeroUpRank& other) : PopupPanel(other) {}

  // Opens window 82 under the centre anchor (remove time 0) for the hero and redraws it.
  static engine::Ref<ViewHeroUpRank> ShowHeroUpRank(const HeroPtr& heroData);
  // Hides window 82 with remove time 5.
  static void CloseViewHeroUpRank();
  void Init(const HeroPtr& heroData);
  void Refresh();

  engine::Ref<widgets::UILabel> _labTittle, _labRankLead, _labRankNext;
  engine::Ref<ViewHeroEquips> _viewHeroEquip;
  engine::Ref<widgets::UISprite> _sprNextRank;
  HeroPtr UserHeroData;

 protected:
  void Awake() override;
  void Start() override;
};

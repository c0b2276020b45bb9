// The picker of several heroes (window 81): opened with the heroes already chosen and the most
// that may be chosen; confirming hands the chosen list to the caller. Its hero list grows with
// the heroes subsystem.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hero/UserHeroExt.h"
#include "net/proto/common.pb.h"
#include "ui/PopupPanel.h"

enum class SelectHeroType : int { CityWallDefend = 0, March = 1, Campaign = 2 };

class SelectHeroClass {
 public:
  SelectHeroClass() = delete;
  // The kind of picker under way.
  static SelectHeroType& selectHeroType();
};

class ViewHeroArraySelect : public PopupPanel {
 public:
  using HeroList = std::vector<std::shared_ptr<common::ClientUserHero>>;
  using SelectCallBack = std::function<void(const HeroList&)>;

  ViewHeroArraySelect() = default;
  ViewHeroArraySelect(const ViewHeroArraySelect& other) : PopupPanel(other) {}

  // Opens window 81 under the centre anchor with the chosen heroes and the limit.
  static engine::Ref<ViewHeroArraySelect> ShowViewHeroArraySelect(const HeroList& selected, int maxCount,
                                                                  std::function<void()> closeCallBack,
                                                                  SelectCallBack selectCallBack);
  // Confirms the choice: at most maxCount heroes go to the select callback; then the window closes.
  void SelectOnClick(const HeroList& chosen);
  // The popup's close, then the close callback.
  void Close() override;

  HeroList m_selected;
  int m_maxCount = 0;
  std::function<void()> m_closeCallBack;
  SelectCallBack m_selectCallBack;
};

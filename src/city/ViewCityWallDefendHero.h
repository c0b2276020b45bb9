// The defending-heroes window of the wall (window 78): the free heroes left and one slot per
// defending place, open up to the buffs' number of slots; an open slot leads to the hero
// picker, whose choice is sent as the wall's defenders.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "hero/UserHeroExt.h"
#include "net/proto/common.pb.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UILabel.h"
#include "ui/PopupPanel.h"

class ViewCityWallDefendHero : public PopupPanel {
 public:
  using CallBack = std::function<void()>;
  using HeroList = std::vector<std::shared_ptr<common::ClientUserHero>>;

  ViewCityWallDefendHero() = default;
  ViewCityWallDefendHero(const ViewCityWallDefendHero& other) : PopupPanel(other) {}  // finds its own

  // The window while its object exists.
  static engine::Ref<ViewCityWallDefendHero>& Instance();
  // Keeps the callback for the close and opens window 78 under the centre anchor.
  static void ShowViewCityDefendHero(CallBack callBack);
  static void CloseCityDefendHero();
  static CallBack& CloseCallBack();

  // The popup's close, then the close callback.
  void Close() override;
  // The wall record and all of the player's heroes.
  void Init();
  void RefreshUI();
  void UserWallChange();
  // The defenders of hero1 ... hero5 that the player owns, in slot order; their number.
  int DefendHeroCount();
  // The hero picker with the defenders and the slots open; its choice goes to the server.
  void OpenSelectHero();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_HeroSubstitution;  // "Bottom/HeroSubstitution"
  engine::Ref<engine::Transform> m_SelectHeroGrid;   // "Middle/SelectHeroGrid"
  HeroList m_heroDataList;
  std::shared_ptr<const response::UserWall> m_userWall;
  HeroList m_defendHeroList;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

// The connection's handlers of the hero pushes: a hero joins or replaces the player's own
// (10014); heroes levelled by the server replace theirs and open the level-up window (10131).
#include "core/GlobalData.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "hero/ViewHeroLevelUp.h"
#include "net/PlayerNetwork.h"
#include "net/proto/response.pb.h"
#include "player/RoleInfo.h"

void Network::PlayerNetwork::OnReceiveUserHero(const common::UserHero& hero) {
  GlobalData::RoleData()->HeroManager.UpdateUserHero(hero);
}

void Network::PlayerNetwork::OnReceiveHeroesUpLevel(const response::UserHeroListInfo& heroes) {
  UserHeroManager& store = GlobalData::RoleData()->HeroManager;
  UserHeroList levelled;
  for (const common::UserHero& record : heroes.userherolist()) {
    const auto old = GlobalData::GetUserHeroByID(record.heroid());
    store.UpdateUserHero(record);
    // A hero not owned before has no level to compare with: it is not listed.
    if (old && old->record.level() != record.level())
      levelled.push_back(store.GetUserHeroById(record.heroid()));
  }
  if (!levelled.empty()) ViewHeroLevelUp::ShowView(levelled);
}

// GlobalData's view of the player's heroes: the list last fetched from the hero store, and a
// hero's might.
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/MightTables.h"
#include "data/TableTool.h"
#include "hero/CCharacterPropMgr.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "platform/engine/Debug.h"
#include "player/RoleInfo.h"

namespace {
struct GlobalDataHeroState {
  UserHeroList LstHeroData;
};
}  // namespace

UserHeroList& GlobalData::LstHeroData() {
  return ClientState<GlobalDataHeroState>().LstHeroData;
}

// Refreshes the shared list that GetHeroCnt and GetHeroByIndex read, so heroes gained since the
// last call here are missing from those two. The returned reference is that same list: another
// call replaces its contents under whoever holds it.
const UserHeroList& GlobalData::GetAllUserHero() {
  LstHeroData() = RoleData()->HeroManager.GetAllHero();
  return LstHeroData();
}

int GlobalData::GetHeroCnt() {
  return static_cast<int>(LstHeroData().size());
}

std::shared_ptr<common::ClientUserHero> GlobalData::GetHeroByIndex(int index) {
  if (index < 0 || static_cast<size_t>(index) >= LstHeroData().size()) return nullptr;
  return LstHeroData()[static_cast<size_t>(index)];
}

// Asks the store directly, so it does not depend on an earlier GetAllUserHero.
std::shared_ptr<common::ClientUserHero> GlobalData::GetUserHeroByID(int heroId) {
  return RoleData()->HeroManager.GetUserHeroById(heroId);
}

int64_t GlobalData::GetHeroMight(common::ClientUserHero& hero) {
  return GetHeroMight(hero.record, [&hero](AttribValue type) {
    return CCharacterPropMgr::GetAttributeSelf(hero, type, true);
  });
}

// Might is the sum of attribute times factor, scaled by rank and level: 100 x 0.5 plus 20 x 2 is
// 90, which a rank factor of 1.5 and a level factor of 2 turn into 270. A fraction is cut off.
int64_t GlobalData::GetHeroMight(const common::UserHero& hero,
                                 const std::function<float(AttribValue)>& attributeOf) {
  float sum = 0.0f;
  // Stops before AttribValue_Str. The enum value doubles as the row id, so the order of the enum
  // decides what counts.
  for (int type = AttribValue_HP; type < AttribValue_Str; ++type) {
    const float value = attributeOf(static_cast<AttribValue>(type));
    // Written as a negation so that NaN is skipped along with 0 and negative values.
    if (!(value > 0.0f)) continue;
    auto factor = TableTool<AttriParaData>::GetTableDataRow(TableType::AttriParaData, type);
    if (!factor) {
      engine::Debug::LogError("heroId" + std::to_string(hero.heroid()) + "|" + AttribValueName(type));
      continue;
    }
    sum += value * factor->para;
  }
  auto rank = TableTool<RankParaData>::GetTableDataRow(TableType::RankParaData, hero.rank());
  auto level = TableTool<LevelParaData>::GetTableDataRow(TableType::LevelParaData, hero.level());
  // A missing attribute factor costs only that attribute, but a missing rank or level row makes
  // the whole might 0.
  if (!rank || !level) {
    engine::Debug::LogError("heroId" + std::to_string(hero.heroid()) + "|" +
                            (rank ? "no level_para row " + std::to_string(hero.level())
                                  : "no rank_para row " + std::to_string(hero.rank())));
    return 0;
  }
  return static_cast<int64_t>(sum * rank->para * level->para);
}

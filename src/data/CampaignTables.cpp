#include "data/CampaignTables.h"

#include <array>
#include <cstdint>

#include "data/CharacterTables.h"
#include "data/InvariantNumber.h"
#include "data/ListText.h"
#include "platform/engine/Debug.h"

// ---- [SECTION] City-area battles ----

int BattleConfigData::MainHeroId() {
  if (_mainHeroId != -1) return _mainHeroId;
  const auto pieces = SplitListText(key_black_hero, '|');
  if (pieces.size() != 3) return _mainHeroId;
  std::array<std::int32_t, 3> values{};
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (ParseInvariantInt(pieces[i], values[i]) != NumberParse::Ok) {
      // A data error: nothing is set, and the text is read again on the next use.
      engine::Debug::LogWarning("battle " + std::to_string(id) + ": key_black_hero \"" + key_black_hero +
                                "\" is not three integers");
      return _mainHeroId;
    }
  }
  _mainHeroId = values[0];
  MainHeroLev = values[1];
  MainHeroQuality = values[2];
  return _mainHeroId;
}

std::shared_ptr<RpgHeroClientData> BattleConfigData::Leader() {
  return m_leader.Get<RpgHeroClientData>(TableType::RpgHeroClientData, MainHeroId());
}

std::string BattleConfigData::LeaderName() {
  const auto leader = Leader();
  return leader ? leader->name : std::string();
}

// ---- [SECTION] Campaign chapters and stages ----

// ---- [SECTION] Monster challenge ----

#include "hero/UserHeroManager.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/ClientContext.h"
#include "core/FlatIdMap.h"
#include "core/Global.h"
#include "core/GlobalData.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/TableTool.h"
#include "hero/UserHeroExt.h"
#include "net/TCPGameServerCmds.h"
#include "net/proto/DataHelper.h"
#include "net/proto/common.pb.h"
#include "net/proto/request.pb.h"
#include "platform/engine/BlockCache.h"
#include "platform/engine/Debug.h"
#include "player/CItemCell.h"
#include "player/CItemManage.h"

namespace {

// A record's place in the SortHero order: its four sort fields packed so that two numbers
// compare them (each field's bits flipped for its descending order), and its list position.
struct HeroOrderKey {
  // Made in place by the key list's emplace_back (a constructor: clang 14 has no parenthesised
  // aggregate initialisation).
  HeroOrderKey(std::uint64_t rankQualityKey, std::uint64_t levelIdKey, std::size_t index, int id)
      : rankQuality(rankQualityKey), levelId(levelIdKey), at(index), heroId(id) {}
  std::uint64_t rankQuality, levelId;
  std::size_t at;
  int heroId;
};

// The owned hero of an id, with InitAllHero's marks: the same hero moved from the last list
// while only the store holds it (its list entry and this one), and the InitAllHero that last
// reached the id.
struct OwnedHero {
  HeroPtr hero;
  HeroPtr kept;
  std::uint64_t reachedBy = 0;
};

// The class-wide maps of the store, rebuilt by every InitAllHero.
struct HeroStoreState {
  FlatIdMap<OwnedHero> _dicOwnHero;      // owned heroes: the records of the list, by id
  std::map<int, HeroPtr> _dicCanUnlock;  // not owned, enough medals: records the store made
  std::map<int, HeroPtr> _dicLockHeros;  // not owned, too few medals, by medal item id
  UserHeroManager::HeroChanged onUpdateHero;
  // InitAllHero's order of the records, kept emptied for the next login's list (one entry a
  // hero of the last list, so its room is bounded by the hero count).
  std::vector<HeroOrderKey> orderKeys;
  std::vector<HeroOrderKey> sortedKeys;  // the same in the SortHero order, kept emptied too
  // The last InitAllHero's list as positions of its records, in the SortHero order.
  std::vector<std::size_t> lastOrder;
  std::uint64_t initCount = 0;  // the InitAllHero calls so far (OwnedHero::reachedBy)
};

HeroStoreState& State() {
  return ClientState<HeroStoreState>();
}

// The record of a reply body; none for a body that is empty or does not decode.
template <class T>
std::optional<T> ReplyRecord(const Network::SocketConnectEventArgs* e) {
  if (e == nullptr || e->bytesSize <= 0) return std::nullopt;
  return Network::DataHelper::BytesToObject<T>(e->bytesData, 0, static_cast<std::size_t>(e->bytesSize));
}

HeroPtr HeroOfReply(const Network::SocketConnectEventArgs* e) {
  auto record = ReplyRecord<common::UserHero>(e);
  return record ? std::make_shared<common::ClientUserHero>(std::move(*record)) : nullptr;
}

// A reply handler that raises OnUpdateHero with the hero of the reply, when it holds one.
Network::OnReceiveServerMsgHandler RaiseOnReply(EmHeroOption option) {
  return [option](Network::SocketConnectEventArgs* e) {
    if (auto hero = HeroOfReply(e)) UserHeroManager::OnUpdateHero().Invoke(option, hero);
  };
}

int Compare(int y, int x) {
  return y < x ? -1 : (y > x ? 1 : 0);
}

// A record for a hero not owned, with the rank and quality given.
HeroPtr Candidate(int heroId, int quality, int rank) {
  auto hero = std::make_shared<common::ClientUserHero>();
  hero->record.set_heroid(heroId);
  hero->record.set_quality(quality);
  hero->record.set_rank(rank);
  return hero;
}

// A record to unlock with ownCnt medals, or null when they are too few or a row is missing.
HeroPtr IsCanUnlock(int heroId, int ownCnt) {
  const auto hero = TableTool<RpgHeroClientData>::GetTableDataRow(TableType::RpgHeroClientData, heroId);
  const auto quality =
      hero ? TableTool<QualityData>::GetTableDataRow(TableType::QualityData, hero->quality) : nullptr;
  if (!quality) {
    engine::Debug::LogError("找不到该勋章的英雄数据:" + std::to_string(heroId));
    return nullptr;
  }
  if (ownCnt < quality->medal_num) return nullptr;
  return Candidate(heroId, UserHeroManager::MaxQuality() + 1, UserHeroManager::MaxRank() + 1);
}

}  // namespace

// ---- [SECTION] The player's heroes ------------------------------------------------------------

void UserHeroManager::InitAllHero(std::vector<common::UserHero> heroes) {
  InitFrom(heroes.size(), [&heroes](std::size_t i) -> common::UserHero& { return heroes[i]; });
}

void UserHeroManager::InitAllHero(google::protobuf::RepeatedPtrField<common::UserHero>& heroes) {
  InitFrom(static_cast<std::size_t>(heroes.size()),
           [&heroes](std::size_t i) -> common::UserHero& { return heroes[static_cast<int>(i)]; });
}

template <class Record>
void UserHeroManager::InitFrom(std::size_t count, const Record& record) {
  // The SortHero order worked out on the records' four fields read once (HeroOrderKey), the
  // list position breaking ties as the stable sort of the list did; the list is then built in
  // that order.
  using Key = HeroOrderKey;
  const auto descending = [](int field) { return ~(static_cast<std::uint32_t>(field) ^ 0x80000000u); };
  const auto pair = [](std::uint32_t high, std::uint32_t low) { return std::uint64_t{high} << 32 | low; };
  HeroStoreState& state = State();
  std::vector<Key>& keys = state.orderKeys;
  keys.clear();
  keys.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    const common::UserHero& hero = record(i);
    // Made in place: a key made aside and copied in is written in parts and read back whole,
    // which waits for the parts' stores each time.
    keys.emplace_back(pair(descending(hero.rank()), descending(hero.quality())),
                      pair(descending(hero.level()), descending(hero.heroid())), i, hero.heroid());
  }
  const auto before = [](const Key& x, const Key& y) {
    if (x.rankQuality != y.rankQuality) return x.rankQuality < y.rankQuality;
    if (x.levelId != y.levelId) return x.levelId < y.levelId;
    return x.at < y.at;
  };
  // Records sent in the last login's order, their sort fields unchanged or changed without
  // moving them, are in order once taken by the last list's positions: each neighbour pair is
  // compared, and the sort runs only when one is out of order. No two keys are equal (the
  // positions differ), so the order is the sort's either way.
  std::vector<Key>& sorted = state.sortedKeys;
  sorted.clear();
  bool inOrder = state.lastOrder.size() == count;
  if (inOrder) {
    sorted.reserve(count);
    for (const std::size_t at : state.lastOrder) sorted.push_back(keys[at]);
    for (std::size_t i = 1; inOrder && i < count; ++i) inOrder = before(sorted[i - 1], sorted[i]);
  }
  if (!inOrder) {
    std::sort(keys.begin(), keys.end(), before);
    sorted.swap(keys);
    state.lastOrder.clear();
    for (const Key& key : sorted) state.lastOrder.push_back(key.at);
  }
  // A hero of the last list that nobody outside the store holds cannot be told from a new one:
  // the first record of its id in the new list renews it (ClientUserHero::Renew), so that its
  // list and map entries move instead of being given up and taken anew (a locked count step
  // each), and no block is freed and taken again.
  // A hero held elsewhere stays as it is, and its id gets a new object as before.
  FlatIdMap<OwnedHero>& ownHeroes = state._dicOwnHero;
  for (HeroPtr& hero : _lstHeros) {
    if (hero.use_count() != 2) continue;
    OwnedHero* owned = ownHeroes.Find(hero->record.heroid());
    if (owned != nullptr && owned->hero == hero) owned->kept = std::move(hero);
  }
  _lstHeros.clear();
  _lstHeros.reserve(count);
  m_ids.clear();
  m_ids.reserve(count);
  state._dicCanUnlock.clear();
  ownHeroes.Reserve(count);
  const std::uint64_t init = ++state.initCount;
  std::size_t ids = 0;  // the distinct ids of the new list
  for (const Key& key : sorted) {
    common::UserHero& source = record(key.at);
    OwnedHero& owned = ownHeroes[key.heroId];
    m_ids.push_back(key.heroId);
    if (owned.reachedBy == init) {  // of two records with one id, the first in the list is owned
      _lstHeros.emplace_back(engine::MakeShared<common::ClientUserHero>(std::move(source)));
      continue;
    }
    owned.reachedBy = init;
    ++ids;
    if (owned.kept) {
      owned.kept->Renew(std::move(source));
      _lstHeros.push_back(std::move(owned.kept));
      continue;
    }
    owned.hero = _lstHeros.emplace_back(engine::MakeShared<common::ClientUserHero>(std::move(source)));
  }
  if (ownHeroes.Size() != ids) {
    // The map holds ids the new list has not (with the kept heroes of some): made again from it.
    ownHeroes.Clear();
    for (const HeroPtr& hero : _lstHeros) {
      OwnedHero& owned = ownHeroes[hero->record.heroid()];
      if (!owned.hero) owned.hero = hero;
    }
  }
  keys.clear();
  sorted.clear();
  state._dicLockHeros.clear();
  InitLevelTable();
}

void UserHeroManager::UpdateUserHero(const common::UserHero& userHero) {
  UpdateUserHero(common::UserHero(userHero));
}

void UserHeroManager::UpdateUserHero(common::UserHero&& userHero) {
  const int id = userHero.heroid();
  // A new object, so that no row kept for the old rank or quality survives the change.
  auto hero = std::make_shared<common::ClientUserHero>(std::move(userHero));
  HeroStoreState& state = State();
  const auto at = std::find(m_ids.begin(), m_ids.end(), id);
  if (at != m_ids.end()) {
    _lstHeros[static_cast<std::size_t>(at - m_ids.begin())] = hero;
    state._dicOwnHero[id].hero = hero;
    return;
  }
  _lstHeros.push_back(hero);
  Sort();
  state._dicOwnHero[id].hero = hero;
  state._dicCanUnlock.erase(id);
}

void UserHeroManager::Sort() {
  std::stable_sort(_lstHeros.begin(), _lstHeros.end(),
                   [](const HeroPtr& x, const HeroPtr& y) { return SortHero(x->record, y->record) < 0; });
  m_ids.clear();
  for (const HeroPtr& hero : _lstHeros) m_ids.push_back(hero->record.heroid());
}

const UserHeroList& UserHeroManager::GetAllHero(const std::function<void(const HeroPtr&)>& doAction) const {
  if (doAction)
    for (const HeroPtr& hero : _lstHeros) doAction(hero);
  return _lstHeros;
}

HeroPtr UserHeroManager::GetUserHeroById(int heroId) const {
  const auto at = std::find(m_ids.begin(), m_ids.end(), heroId);
  return at == m_ids.end() ? nullptr : _lstHeros[static_cast<std::size_t>(at - m_ids.begin())];
}

int UserHeroManager::SortHero(const common::UserHero& x, const common::UserHero& y) {
  if (int c = Compare(y.rank(), x.rank())) return c;
  if (int c = Compare(y.quality(), x.quality())) return c;
  if (int c = Compare(y.level(), x.level())) return c;
  return Compare(y.heroid(), x.heroid());
}

// ---- [SECTION] Owned and unlockable heroes ----------------------------------------------------

bool UserHeroManager::IsHasOwnHero(int heroId) {
  return State()._dicOwnHero.Find(heroId) != nullptr;
}

HeroPtr UserHeroManager::GetOwnHero(int heroId) {
  const OwnedHero* found = State()._dicOwnHero.Find(heroId);
  return found == nullptr ? nullptr : found->hero;
}

EmHeroOwnState UserHeroManager::GetHeroState(const CItemCell& itemCell, HeroPtr& userHero) {
  userHero = nullptr;
  const auto item = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, itemCell.m_id);
  const int heroId = item ? item->para1 : 0;
  if (IsHasOwnHero(heroId)) return EmHeroOwnState::Own;
  auto candidate = IsCanUnlock(heroId, itemCell.ItemCount());
  if (!candidate) return EmHeroOwnState::Lock;
  userHero = candidate;
  State()._dicCanUnlock.emplace(heroId, std::move(candidate));
  return EmHeroOwnState::CanUnlock;
}

bool UserHeroManager::IsCanUnlockHero(int heroId) {
  return State()._dicCanUnlock.count(heroId) > 0;
}

HeroPtr UserHeroManager::GetCanUnLockHero(int heroId) {
  const auto& candidates = State()._dicCanUnlock;
  const auto found = candidates.find(heroId);
  return found == candidates.end() ? nullptr : found->second;
}

const std::map<int, HeroPtr>& UserHeroManager::GetLockHeros() {
  auto& locked = State()._dicLockHeros;
  locked.clear();
  for (const auto& row : TableTool<RpgHeroClientData>::GetTableData(TableType::RpgHeroClientData)) {
    if (!row || row->getType != 1 || IsHasOwnHero(row->id)) continue;
    auto hero = Candidate(row->id, MaxQuality(), MaxRank());
    const auto& quality = hero->HeroOriQuality();
    if (quality && CItemManage::GetItemCount(quality->medal_id) < quality->medal_num)
      locked.emplace(quality->medal_id, std::move(hero));
  }
  return locked;
}

int64_t UserHeroManager::HerosPower(const std::vector<int>& heros) {
  int64_t sum = 0;
  for (int id : heros)
    if (auto hero = GlobalData::GetUserHeroByID(id)) sum += hero->record.might();
  return sum;
}

int UserHeroManager::GetUnLockRank(int skillIndex) {
  if (skillIndex < 0 || skillIndex > 3) return MaxRank();
  return Global::getIntConstantConfigParam("hero_legion_skill_unlock_" + std::to_string(skillIndex + 1));
}

UserHeroManager::HeroChanged& UserHeroManager::OnUpdateHero() {
  return State().onUpdateHero;
}

// ---- [SECTION] Hero requests ------------------------------------------------------------------

void UserHeroManager::SendEquipItem(int heroId, int pos, int itemId) {
  request::HeroReq req;
  req.set_heroid(heroId);
  req.set_position(pos + 1);
  req.mutable_item()->set_itemid(itemId);
  Global::SendData(req, Network::TCPGameServerCmds::CMD_Hero_Equip_Trophie,
                   [itemId, pos](Network::SocketConnectEventArgs* e) {
                     auto hero = HeroOfReply(e);
                     if (!hero) return;
                     const std::string what = "id:" + std::to_string(itemId) + "_pos:" + std::to_string(pos);
                     engine::Debug::LogError("穿戴装备成功," + what);
                     if (OnUpdateHero().IsEmpty()) return;
                     engine::Debug::LogError("通知刷新," + what);
                     OnUpdateHero().Invoke(EmHeroOption::EquipItem, hero);
                   });
}

void UserHeroManager::SendUpRank(const request::HeroReq& hr) {
  Global::SendData(hr, Network::TCPGameServerCmds::CMD_Hero_Up_Rank, RaiseOnReply(EmHeroOption::UpRank));
}

void UserHeroManager::SendUpQuality(const request::HeroReq& hr) {
  Global::SendData(hr, Network::TCPGameServerCmds::CMD_Hero_Up_Quality,
                   RaiseOnReply(EmHeroOption::UpQuality));
}

void UserHeroManager::SendComposeItem(const request::HeroReq& hr,
                                      std::function<void(const common::ItemSpec*)> OnCompose) {
  Global::SendData(hr, Network::TCPGameServerCmds::CMD_Hero_Compose_Trophie,
                   [OnCompose = std::move(OnCompose)](Network::SocketConnectEventArgs* e) {
                     const auto spec = ReplyRecord<common::ItemSpec>(e);
                     if (OnCompose) OnCompose(spec ? &*spec : nullptr);
                   });
}

void UserHeroManager::SendUnlockHero(const request::HeroReq& hr,
                                     std::function<void(const HeroPtr&)> callBack) {
  const int heroId = hr.heroid();
  engine::Debug::LogError("请求合成英雄:" + std::to_string(heroId));
  Global::SendData(hr, Network::TCPGameServerCmds::CMD_Hero_Unlock,
                   [heroId, callBack = std::move(callBack)](Network::SocketConnectEventArgs* e) {
                     auto hero = HeroOfReply(e);
                     if (hero) {
                       OnUpdateHero().Invoke(EmHeroOption::UnLockHero, hero);
                       engine::Debug::LogError("合成英雄成功：" + std::to_string(heroId));
                     }
                     if (callBack) callBack(hero);
                   });
}

// The world of the hero window tests: a login over the real loopback fake server with three
// owned heroes (41 of rank 2; 42 of quality 2; 43), two heroes whose medals in the bag recruit
// them (51, 52) and three locked ones (20 and 30 with 5 medals of 10, 60 with none), the rank,
// quality, trophy and item rows they use, and the hero answers of the fake server.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalData.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroBag.h"
#include "hero/ViewHeroDetail.h"
#include "hero/ViewHeroEquips.h"
#include "hero/ViewRpgHero.h"
#include "platform/widgets/UIGrid.h"
#include "player/RoleInfo.h"
#include "tests/hero/HeroRows.h"
#include "tests/net/LoginFixture.h"
#include "tests/support/HeroAnswers.h"
#include "ui/UINodeManager.h"

namespace herotest {

constexpr int kUnlock = 224;
constexpr int kUpRank = 220;
constexpr int kUpQuality = 221;
constexpr int kRankSeconds = 600;      // each rank's rise
constexpr int kQualitySeconds = 1200;  // each quality's rise
constexpr int kTopRank = 10;           // ranks 1 to 10 (the sample constants' top)
constexpr int kTopQuality = 6;         // qualities 1 to 6 (the sample constants' top)

inline int MedalOf(int heroId) {
  return 250000 + heroId;
}

class HeroWindowsFixture : public logintest::LoginFixture {
 public:
  // (id, rank, quality, level) of the owned heroes.
  using OwnedHeroes = std::vector<std::array<int, 4>>;

  // `worn`: hero id -> how many of its first slots wear their trophies.
  void Start(const OwnedHeroes& owned = {{41, 2, 1, 3}, {42, 1, 2, 1}, {43, 1, 1, 1}},
             const std::map<int, int>& worn = {}) {
    std::vector<std::shared_ptr<RpgHeroClientData>> heroes;
    std::vector<std::shared_ptr<MilitaryRankData>> ranks;
    std::vector<std::shared_ptr<QualityData>> qualities;
    std::vector<std::shared_ptr<ItemData>> items;
    std::vector<std::shared_ptr<ItemClientData>> shown;
    for (int id : {41, 42, 43, 51, 52, 20, 30, 60}) {
      heroes.push_back(HeroRow(id));
      for (int rank = 1; rank <= kTopRank; ++rank) {
        auto row = RankRow(1000 * id + rank, "", "1|" + std::to_string(100 * rank));
        row->item1 = 3001, row->item2 = 3002, row->item3 = 3003;
        row->item4 = 3004, row->item5 = 3005, row->item6 = 3006;
        row->time = rank == 1 ? 0 : kRankSeconds;
        ranks.push_back(row);
      }
      for (int quality = 1; quality <= kTopQuality; ++quality) {
        auto row = QualityRow(2000 * id + quality, MedalOf(id), quality == 1 ? (id < 50 ? 10 : 5) : 10);
        row->time = quality == 1 ? 0 : kQualitySeconds;
        qualities.push_back(row);
      }
      items.push_back(ItemRow(MedalOf(id), 10, id));
      shown.push_back(ShownItem(MedalOf(id), 1 << 8));
    }
    for (int trophy = 3001; trophy <= 3006; ++trophy) {
      shown.push_back(ShownItem(trophy, 0, 3));
      items.push_back(ItemRow(trophy, 5));
    }
    std::vector<std::shared_ptr<TrophieData>> trophies;
    for (int trophy = 3001; trophy <= 3006; ++trophy) trophies.push_back(TrophyRow(trophy));
    testsupport::SetTableRows(TableDefine::rpg_hero, heroes);
    testsupport::SetTableRows(TableDefine::military_rank, ranks);
    testsupport::SetTableRows(TableDefine::rpg_quality_para, qualities);
    testsupport::SetTableRows(TableDefine::item, items);
    testsupport::SetTableRows(TableDefine::item_client, shown);
    testsupport::SetTableRows(TableDefine::trophie, trophies);
    reply = logintest::SampleReply();
    for (const auto& [id, rank, quality, level] : owned) {
      auto& hero = *reply.add_userherolist();
      hero = Record(id, level, rank, quality);
      const auto wears = worn.find(id);
      const int count = wears == worn.end() ? 0 : wears->second;
      const std::array setters{&common::UserHero::set_equipslot1, &common::UserHero::set_equipslot2,
                               &common::UserHero::set_equipslot3, &common::UserHero::set_equipslot4,
                               &common::UserHero::set_equipslot5, &common::UserHero::set_equipslot6};
      for (int slot = 0; slot < count && slot < 6; ++slot)
        (hero.*setters[static_cast<std::size_t>(slot)])(3001 + slot);
    }
    for (const auto& [id, count] : std::vector<std::pair<int, int>>{{51, 5}, {52, 6}, {20, 5}, {30, 5}}) {
      auto* item = reply.mutable_items()->add_items();
      item->set_itemid(MedalOf(id));
      item->set_itemcount(count);
    }
    for (const auto& [id, count] : loginBag) {
      auto* item = reply.mutable_items()->add_items();
      item->set_itemid(id);
      item->set_itemcount(count);
    }
    server.ReplyTo(1, logintest::ServerPacket::Of(1, reply));
    answers = std::make_unique<support::HeroAnswers>(server, reply, support::HeroAnswerRules{});
    ASSERT_TRUE(LogIn());
  }

  static std::shared_ptr<ItemClientData> ShownItem(int id, int tab, int quality = 1) {
    auto row = std::make_shared<ItemClientData>();
    row->id = id;
    row->tab = tab;
    row->quality = quality;
    row->name = "item_name_" + std::to_string(id);
    row->icon = "item_icon_" + std::to_string(id);
    return row;
  }
  // The last floating text, or none.
  std::string LastHud() const {
    const auto texts = HudTexts();
    return texts.empty() ? std::string() : texts.back();
  }
  static UserHeroManager& Store() { return GlobalData::RoleData()->HeroManager; }
  static HeroPtr Owned(int id) { return GlobalData::GetUserHeroByID(id); }

  // Opens the hero window and waits for the bag's cells.
  engine::Ref<ViewHeroBag> OpenBag(std::size_t cells) {
    auto window = ViewRpgHero::ShowRpgHeroBag();
    EXPECT_TRUE(window);
    if (!window) return {};
    auto bag = window->_dicPanels[EmTabType::Rpg_Hero_Bag].As<ViewHeroBag>();
    EXPECT_TRUE(bag);
    EXPECT_TRUE(StepUntil([&] { return bag && Cells(bag).size() == cells; }));
    Frame();  // the cells' first frame
    return bag;
  }
  // The bag's cells in grid order.
  static std::vector<engine::Ref<ViewHeroBagItemBase>> Cells(const engine::Ref<ViewHeroBag>& bag) {
    std::vector<engine::Ref<ViewHeroBagItemBase>> out;
    if (!bag || !bag->_grid) return out;
    for (engine::Transform* child : bag->_grid->GetChildList())
      if (auto cell = child->gameObject().GetComponent<ViewHeroBagItemBase>()) out.push_back(cell);
    return out;
  }
  static std::vector<int> Ids(const std::vector<engine::Ref<ViewHeroBagItemBase>>& cells) {
    std::vector<int> ids;
    for (const auto& cell : cells)
      ids.push_back(cell->UserHeroData ? cell->UserHeroData->record.heroid() : 0);
    return ids;
  }

  response::LoginResponse reply;
  std::unique_ptr<support::HeroAnswers> answers;
  std::map<int, int> loginBag;  // further items of the login's bag, set before Start
};

}  // namespace herotest

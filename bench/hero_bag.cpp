// The hero bag under hero notices: the hero window's bag filled with 100 owned heroes (each
// wearing six trophies) and 20 recruitable ones, then 1,000 hero notices, each of which redraws
// every owned cell (head, name, quality frame, level, rank, type and the six trophy slots). Two
// runs of the same notices in the same iterations:
//   project:   the bag's owned cells as built, each taking the notice through the hero store's
//              event and redrawing itself from its hero record and the tables;
//   reference: as many copies of a plain template with the same widgets, each notice setting the
//              same texts and sprites, worked out beforehand, straight into them.
// Printed: the mean time per 1,000 notices and the ratio (project / reference, lower is better),
// noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "BagHeroes.h"
#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "data/LanguageString.h"
#include "hero/UserHeroExt.h"
#include "hero/ViewHeroBag.h"
#include "hero/ViewRpgHero.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "player/CItemManage.h"
#include "player/RoleInfo.h"
#include "tests/hero/HeroRows.h"
#include "tests/ui/UIFixture.h"

namespace {

constexpr int kOwned = 100;
constexpr int kRecruitable = 20;
constexpr int kNotices = 1000;
constexpr int kSlots = bench::kHeroTrophySlots;

// The plain copy of a cell: the same widgets, set from texts worked out beforehand.
struct PlainCell {
  engine::Ref<widgets::UISprite> head, quality, rank, type;
  engine::Ref<widgets::UILabel> name, level;
  struct Slot {
    engine::Ref<widgets::UISprite> item, background, add;
    engine::Ref<widgets::UIButton> button;
    engine::Ref<widgets::UILabel> state;
    engine::Ref<engine::GameObject> green;
  };
  std::array<Slot, kSlots> slots;
};

struct PlainTexts {
  std::string head, quality, rank, type, name, level;
  std::array<std::string, kSlots> icons, frames, backgrounds;
};

engine::Ref<widgets::UISprite> Sprite(engine::GameObject& parent, const char* name) {
  auto object = engine::GameObject::Create(name);
  object->transform().SetParent(&parent.transform(), false);
  return object->AddComponent<widgets::UISprite>();
}
engine::Ref<widgets::UILabel> Label(engine::GameObject& parent, const char* name) {
  auto object = engine::GameObject::Create(name);
  object->transform().SetParent(&parent.transform(), false);
  return object->AddComponent<widgets::UILabel>();
}

PlainCell MakePlainCell(engine::GameObject& root) {
  auto cell = engine::GameObject::Create("PlainCell");
  cell->transform().SetParent(&root.transform(), false);
  PlainCell plain{Sprite(*cell, "Spr_Head"),
                  Sprite(*cell, "Img_Bg"),
                  Sprite(*cell, "Spr_Rank_Star"),
                  Sprite(*cell, "Spr_Type"),
                  Label(*cell, "Lab_Name"),
                  Label(*cell, "Lab_Lev"),
                  {}};
  for (int slot = 0; slot < kSlots; ++slot) {
    auto holder = engine::GameObject::Create(std::to_string(slot));
    holder->transform().SetParent(&cell->transform(), false);
    auto& s = plain.slots[static_cast<std::size_t>(slot)];
    s.item = Sprite(*holder, "Spr_Item");
    s.background = Sprite(*holder, "Spr_QualityBg");
    s.add = Sprite(*holder, "Spr_Add");
    s.state = Label(*holder, "Lab_State");
    s.green = engine::Ref<engine::GameObject>(&Sprite(*holder, "Spr_Green")->gameObject());
    s.button = holder->AddComponent<widgets::UIButton>();
  }
  return plain;
}

void Draw(PlainCell& cell, const PlainTexts& texts) {
  cell.head->SetSpriteName(texts.head);
  cell.name->SetText(texts.name);
  cell.quality->SetSpriteName(texts.quality);
  cell.rank->SetSpriteName(texts.rank);
  cell.level->SetText(texts.level);
  cell.type->SetSpriteName(texts.type);
  for (std::size_t slot = 0; slot < kSlots; ++slot) {
    auto& s = cell.slots[slot];
    s.item->SetSpriteName(texts.icons[slot]);
    s.button->normalSprite = texts.frames[slot];
    s.background->SetSpriteName(texts.backgrounds[slot]);
    s.item->SetColor(widgets::kWhite);
    s.add->gameObject().SetActive(false);
    s.state->SetText("");
    s.green->SetActive(false);
  }
}

struct Bag : uitest::UIRootFixture {
  Bag() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    StartUIRoot();
    bench::SetBagHeroTables(kOwned + kRecruitable);
    std::vector<common::UserHero> owned;
    for (int i = 0; i < kOwned; ++i) owned.push_back(bench::BagHeroRecord(i));
    GlobalData::RoleData()->HeroManager.InitAllHero(owned);
    for (int i = kOwned; i < kOwned + kRecruitable; ++i)
      herotest::SetBagCount(bench::MedalOf(bench::BagHeroId(i)), 5);
    window = ViewRpgHero::ShowRpgHeroBag();
    bag = window ? window->_dicPanels[EmTabType::Rpg_Hero_Bag].As<ViewHeroBag>() : engine::Ref<ViewHeroBag>();
    for (int i = 0; i < 20; ++i) Frame();
    plainRoot = engine::GameObject::Create("PlainCells");
    for (int i = 0; i < kOwned; ++i) plain.push_back(MakePlainCell(*plainRoot));
    for (const HeroPtr& hero : GlobalData::GetAllUserHero()) {
      PlainTexts t;
      const auto& row = hero->ClientData();
      t.head = row->icon;
      t.name = LanguageString::GetLang(row->name);
      t.quality = hero->StrQuality();
      t.rank = std::to_string(hero->record.rank());
      t.level = std::to_string(hero->record.level());
      t.type = "Attrib_" + std::to_string(row->attributeType);
      for (std::size_t slot = 0; slot < kSlots; ++slot) {
        t.icons[slot] = "item_icon_" + std::to_string(3001 + slot);
        t.frames[slot] = std::to_string(2 + slot % 3);
        t.backgrounds[slot] = t.frames[slot] + "_bg";
      }
      texts.push_back(t);
    }
  }
  std::size_t Cells() const { return bag && bag->_grid ? bag->_grid->GetChildList().size() : 0; }

  engine::Ref<ViewRpgHero> window;
  engine::Ref<ViewHeroBag> bag;
  engine::Ref<engine::GameObject> plainRoot;
  std::vector<PlainCell> plain;
  std::vector<PlainTexts> texts;
};

void BM_HeroBagUnderHeroNotices(benchmark::State& state) {
  ClientContext context;
  Bag bag;
  if (bag.Cells() != kOwned + kRecruitable || bag.bag->AllItems.size() != kOwned) {
    state.SkipWithError("the bag did not make its 120 cells");
    return;
  }
  const UserHeroList heroes = GlobalData::GetAllUserHero();
  double projectSeconds = 0, referenceSeconds = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    for (int i = 0; i < kNotices; ++i)
      UserHeroManager::OnUpdateHero().Invoke(EmHeroOption::UpExp,
                                             heroes[static_cast<std::size_t>(i % kOwned)]);
    projectSeconds += bench::SecondsSince(start);
    start = bench::Clock::now();
    for (int i = 0; i < kNotices; ++i)
      for (std::size_t cell = 0; cell < bag.plain.size(); ++cell) Draw(bag.plain[cell], bag.texts[cell]);
    referenceSeconds += bench::SecondsSince(start);
  }
  bench::SetRatio(state, projectSeconds, referenceSeconds);
  state.counters["per_cell_redraw_ns"] =
      1e9 * projectSeconds / static_cast<double>(state.iterations()) / kNotices / kOwned;
}
BENCHMARK(BM_HeroBagUnderHeroNotices)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The hero store under the server's hero pushes, and the hero attributes the screens and the
// might read: 10,000 pushes (each a hero of a store of 200 with a new level) decoded and merged,
// then the seventeen combat attributes of every hero (hit points to hurt immunity, passive skill
// bonus included), each hero wearing six trophies. Two runs of the same work in the same
// iterations:
//   project:   the pushes through the codec (DataHelper) into UserHeroManager, the attributes
//              through CCharacterPropMgr over the tables;
//   reference: plain libprotobuf decoding into a plain vector searched linearly, and the same
//              formulas over plain structs whose numbers were read out of the tables beforehand.
// Printed: the mean time per run and the ratio (project / reference, lower is better), noted in
// docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "data/CharacterTables.h"
#include "data/HeroTables.h"
#include "data/SkillTables.h"
#include "data/TableDefine.h"
#include "hero/CCharacterPropMgr.h"
#include "hero/UserHeroExt.h"
#include "hero/UserHeroManager.h"
#include "net/proto/DataHelper.h"
#include "net/proto/common.pb.h"
#include "platform/engine/Debug.h"
#include "tests/hero/HeroRows.h"
#include "tests/support/TableRows.h"

namespace {

constexpr int kHeroes = 200;
constexpr int kPushes = 10000;
constexpr int kAttributes = 17;  // AttribValue_HP ... AttribValue_HurtImmune

int HeroId(int i) {
  return 1000 + i;
}

// Hero i: its own rank row and quality row (the hero tests' rows), two skills (one passive
// raising hit points and physical attack), six trophies of 20 values each.
void SetTables() {
  std::vector<std::shared_ptr<RpgHeroClientData>> heroes;
  std::vector<std::shared_ptr<MilitaryRankData>> ranks;
  std::vector<std::shared_ptr<QualityData>> qualities;
  for (int i = 0; i < kHeroes; ++i) {
    auto hero = herotest::HeroRow(HeroId(i), 1 + i % 3);
    hero->InitAttribStr = 10.0f + static_cast<float>(i % 7);
    hero->rpgCommonAttackID = 1;
    hero->rpgSkillAttackID1 = 2;
    heroes.push_back(hero);
    ranks.push_back(herotest::RankRow(hero->militaryRank,
                                      "100|10|20|5|3|2|1|70|80|90|100|110|120|130|140|150|160|1|2|3"));
    qualities.push_back(herotest::QualityRow(hero->quality));
  }
  testsupport::SetTableRows(TableDefine::rpg_hero, heroes);
  testsupport::SetTableRows(TableDefine::military_rank, ranks);
  testsupport::SetTableRows(TableDefine::rpg_quality_para, qualities);
  std::vector<std::shared_ptr<TrophieData>> trophies;
  for (int slot = 0; slot < 6; ++slot)
    trophies.push_back(
        herotest::TrophyRow(3001 + slot, "1|2|3", "10|1|2|3|4|5|6|7|8|9|10|11|12|13|14|15|16|17|18|19"));
  testsupport::SetTableRows(TableDefine::trophie, trophies);
  testsupport::SetTableRows(TableDefine::skill,
                            std::vector{herotest::SkillRow(1, 1), herotest::SkillRow(2, 5, {1, 2})});
  testsupport::SetTableRows(TableDefine::skill_buff_data,
                            std::vector{herotest::SkillBuffRow(1, AttribValue_HP, 2, 0.1f),
                                        herotest::SkillBuffRow(2, AttribValue_PhysicAttack, 2, 0.2f)});
}

common::UserHero Record(int i, int level) {
  common::UserHero hero;
  hero.set_heroid(HeroId(i));
  hero.set_level(level);
  hero.set_rank(1);
  hero.set_quality(1);
  hero.set_heroexp(level * 37);
  hero.set_might(level * 1000);
  hero.set_equipslot1(3001);
  hero.set_equipslot2(3002);
  hero.set_equipslot3(3003);
  hero.set_equipslot4(3004);
  hero.set_equipslot5(3005);
  hero.set_equipslot6(3006);
  return hero;
}

std::vector<std::vector<uint8_t>> Pushes() {
  std::vector<std::vector<uint8_t>> bodies;
  for (int n = 0; n < kPushes; ++n) {
    bool zip = false;
    bodies.push_back(Network::DataHelper::ObjectToBytes(Record((n * 37) % kHeroes, 1 + n % 60), zip));
  }
  return bodies;
}

// The reference's numbers of one hero, read out of its rows once.
struct PlainHero {
  int attributeType = 0;
  float initStr = 0, initDex = 0, initInt = 0, initHP = 0, initPAtk = 0, initMAtk = 0, initPDef = 0,
        initMDef = 0;
  float strGrow = 0, dexGrow = 0, intGrow = 0;
  std::array<float, 20> rank{};
  std::array<float, 3> trophyBase{};    // the six trophies' attr_1 sums
  std::array<float, 20> trophyValue{};  // the six trophies' attr_2 sums
  float hpPercent = 1, attackPercent = 1;
};

std::vector<PlainHero> PlainHeroes() {
  std::vector<PlainHero> out;
  for (int i = 0; i < kHeroes; ++i) {
    auto hero = std::make_shared<common::ClientUserHero>(Record(i, 1));
    const auto& row = *hero->ClientData();
    PlainHero p;
    p.attributeType = row.attributeType;
    p.initStr = row.InitAttribStr;
    p.initDex = row.InitAttribDex;
    p.initInt = row.InitAttribInt;
    p.initHP = row.InitAttribHP;
    p.initPAtk = row.InitPhysicalAtk;
    p.initMAtk = row.InitMagicAtk;
    p.initPDef = row.InitPhysicalDef;
    p.initMDef = row.InitMagicDef;
    p.strGrow = hero->RankData()->str_grow + hero->HeroQualityData()->str_grow;
    p.dexGrow = hero->RankData()->dex_grow + hero->HeroQualityData()->dex_grow;
    p.intGrow = hero->RankData()->int_grow + hero->HeroQualityData()->int_grow;
    for (int v = 0; v < 20; ++v) p.rank[static_cast<std::size_t>(v)] = hero->RankData()->GetAttribute(v);
    for (int t = 0; t < 3; ++t)
      p.trophyBase[static_cast<std::size_t>(t)] =
          CCharacterPropMgr::GetEquipBaseProp(*hero, static_cast<AttribType>(t));
    for (int v = 0; v < 20; ++v)
      p.trophyValue[static_cast<std::size_t>(v)] =
          CCharacterPropMgr::GetEquipAttribute(*hero, static_cast<AttribValue>(v));
    p.hpPercent = 1.1f;
    p.attackPercent = 1.2f;
    out.push_back(p);
  }
  return out;
}

float PlainAttribute(const PlainHero& p, int level, int v) {
  const float lev = static_cast<float>(level);
  const float Str = p.initStr + p.strGrow * lev + p.trophyBase[0];
  const float Dex = p.initDex + p.dexGrow * lev + p.trophyBase[1];
  const float Int = p.initInt + p.intGrow * lev + p.trophyBase[2];
  const float R = p.rank[static_cast<std::size_t>(v)];
  const float E = p.trophyValue[static_cast<std::size_t>(v)];
  const int a = p.attributeType;
  float value = 0;
  switch (v) {
    case 0: value = E + p.hpPercent * ((R + p.initHP) + 15.0f * Str); break;
    case 1:
      value = a == 1   ? E + p.attackPercent * ((R + p.initPAtk) + 0.75f * Dex + 0.5f * Str)
              : a == 2 ? E + p.attackPercent * ((R + p.initPAtk) + 1.25f * Dex)
                       : E + p.attackPercent * ((R + p.initPAtk) + 0.75f * Dex);
      break;
    case 2: value = E + ((R + p.initMAtk) + (a == 3 ? 1.25f : 0.75f) * Int); break;
    case 3: value = E + (R + p.initPDef + 0.1f * Str + 0.05f * Dex); break;
    case 4: value = E + (R + p.initMDef + 0.1f * Int + 0.05f * Dex); break;
    case 5: value = E + (R + 0.1f * Dex); break;
    case 6: value = E + (R + 0.1f * Int); break;
    default: value = R; break;
  }
  return value > 0 ? value : 0;
}

void BM_HeroPushesAndAttributes(benchmark::State& state) {
  ClientContext context;
  SetTables();
  const auto bodies = Pushes();
  const auto plainRows = PlainHeroes();
  std::vector<common::UserHero> start;
  for (int i = 0; i < kHeroes; ++i) start.push_back(Record(i, 1));
  double projectSeconds = 0, referenceSeconds = 0, projectPushSeconds = 0, referencePushSeconds = 0,
         decodeSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    UserHeroManager store;
    store.InitAllHero(start);
    std::vector<common::UserHero> plain = start;
    state.ResumeTiming();

    auto begin = bench::Clock::now();
    for (const auto& body : bodies)
      if (auto hero = Network::DataHelper::BytesToObject<common::UserHero>(body, 0, body.size()))
        store.UpdateUserHero(std::move(*hero));
    projectPushSeconds += bench::SecondsSince(begin);
    float projectSum = 0;
    for (const auto& hero : store.GetAllHero())
      for (int v = 0; v < kAttributes; ++v)
        projectSum += CCharacterPropMgr::GetAttributeSelf(*hero, static_cast<AttribValue>(v), true);
    projectSeconds += bench::SecondsSince(begin);

    begin = bench::Clock::now();
    for (const auto& body : bodies) {
      common::UserHero hero;
      if (!hero.ParseFromArray(body.data(), static_cast<int>(body.size()))) continue;
      for (auto& kept : plain)
        if (kept.heroid() == hero.heroid()) {
          kept = hero;
          break;
        }
    }
    referencePushSeconds += bench::SecondsSince(begin);
    float plainSum = 0;
    for (const auto& hero : plain)
      for (int v = 0; v < kAttributes; ++v)
        plainSum +=
            PlainAttribute(plainRows[static_cast<std::size_t>(hero.heroid() - HeroId(0))], hero.level(), v);
    referenceSeconds += bench::SecondsSince(begin);
    // Apart (not in the ratio): the codec's decode alone, which every push pays.
    begin = bench::Clock::now();
    int decoded = 0;
    for (const auto& body : bodies)
      decoded += Network::DataHelper::BytesToObject<common::UserHero>(body, 0, body.size()) ? 1 : 0;
    decodeSeconds += bench::SecondsSince(begin);
    benchmark::DoNotOptimize(decoded);
    benchmark::DoNotOptimize(projectSum);
    benchmark::DoNotOptimize(plainSum);
  }
  bench::SetRatio(state, projectSeconds, referenceSeconds);
  const double n = static_cast<double>(state.iterations());
  state.counters["project_push_us"] = 1e6 * projectPushSeconds / n;
  state.counters["reference_push_us"] = 1e6 * referencePushSeconds / n;
  state.counters["codec_decode_us"] = 1e6 * decodeSeconds / n;
}
BENCHMARK(BM_HeroPushesAndAttributes)->Unit(benchmark::kMillisecond);

}  // namespace

// The campaign's chapter map: a chapter reply of 300 level records decoded and placed as the
// chapter map (every marker's open, won and current state, the labels of won boss stages), then
// 10,000 single-stage pushes taken into the held progress. Two runs in the same iterations:
//   project:   the reply decoded by the client's codec into CPVEManage, the chapter map
//              component placing its markers from the packed templates with the chapter window
//              open, and each push decoded and handed to CPVEManage::OnReceivePve;
//   reference: libprotobuf parsing the same bytes, a plain loop computing the same states and
//              label count from the records, and each push parsed and its record replaced in a
//              vector.
// Printed: the mean time per run and the ratio (project / reference, lower is better), noted in
// docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "battle/CPVEManage.h"
#include "battle/LevelItem.h"
#include "battle/PVEChapter.h"
#include "battle/ViewSelectStage.h"
#include "core/ClientContext.h"
#include "data/CampaignTables.h"
#include "net/proto/DataHelper.h"
#include "net/proto/response.pb.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"
#include "ui/UIHooks.h"

namespace {

constexpr int kLevels = 300;
constexpr int kPushes = 10000;
constexpr int kChapter = 3;
constexpr int kFirst = 30001;

// Every tenth stage a boss; the first 200 stages won, the rest open one after another.
int Stars(int i) {
  return i < 200 ? 1 + i % 3 : 0;
}

std::vector<std::shared_ptr<PveLevelClientData>> Rows() {
  std::vector<std::shared_ptr<PveLevelClientData>> rows;
  for (int i = 0; i < kLevels; ++i) {
    auto row = std::make_shared<PveLevelClientData>();
    row->lv_id = kFirst + i;
    row->map_id = kChapter;
    row->show_boss = i % 10 == 9 ? 1 : 0;
    row->unlock = i == 0 ? "" : std::to_string(kFirst + i - 1);
    row->pre_lv = i == 0 ? 0 : kFirst + i - 1;
    row->pos = std::to_string(i) + "|0|0";
    row->index = i + 1;
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::uint8_t> Encode(const google::protobuf::MessageLite& record) {
  std::string bytes;
  record.SerializeToString(&bytes);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> Reply() {
  response::UserPveList list;
  list.set_mapid(kChapter);
  list.set_currentlevelid(kFirst + 200);
  list.mutable_unlockmap()->add_array(kChapter);
  for (int i = 0; i < kLevels; ++i) {
    auto* record = list.add_userpvelist();
    record->set_levelid(kFirst + i);
    record->set_star(Stars(i));
  }
  return Encode(list);
}

std::vector<std::vector<std::uint8_t>> Pushes() {
  std::vector<std::vector<std::uint8_t>> pushes;
  for (int n = 0; n < kPushes; ++n) {
    response::UserPve record;
    record.set_levelid(kFirst + n % kLevels);
    record.set_star(1 + n % 3);
    record.set_challengetimes(n % 7);
    pushes.push_back(Encode(record));
  }
  return pushes;
}

struct Map : uitest::UIRootFixture {
  Map() {
    StartUIRoot();
    UIHooks::Current().LoadScene = nullptr;  // the chapter's scene is not loaded: the map is made here
    testsupport::SetTableRows(TableDefine::pve_level_client, Rows());
    auto chapter = std::make_shared<PveChapterClientData>();
    chapter->id = kChapter;
    chapter->mapName = "Chapter_3";
    testsupport::SetTableRows(TableDefine::pve_chapter_client, std::vector{chapter});
    ViewSelectStage::ShowViewSelectStage();
    Frame();
  }

  // Returns the number of markers shown, won and boss labels made.
  int Run(const std::vector<std::uint8_t>& reply, const std::vector<std::vector<std::uint8_t>>& pushes) {
    auto list = Network::DataHelper::BytesToObject<response::UserPveList>(reply, 0, reply.size());
    if (!list) throw std::runtime_error("reply does not decode");
    CPVEManage::OnReceivePveInfo(*list);
    auto holder = engine::GameObject::Create("Chapter");
    auto chapter = holder->AddComponent<PVEChapter>();
    Frame();
    int shown = 0;
    for (const auto& tr : chapter->itemTrList)
      if (auto marker = tr->gameObject().GetComponent<LevelItem>())
        shown += (marker->isShow ? 1 : 0) + (marker->isVictory ? 1 : 0);
    const int labels = static_cast<int>(ViewSelectStage::Instance()->m_levelItemViewTrList.size());
    for (const auto& bytes : pushes) {
      auto record = Network::DataHelper::BytesToObject<response::UserPve>(bytes, 0, bytes.size());
      if (!record) throw std::runtime_error("push does not decode");
      CPVEManage::OnReceivePve(*record);
    }
    engine::Object::Destroy(holder);
    Frame();
    return shown + labels;
  }
};

// The same work on plain records: the states of every stage and the pushes' replacements.
int Reference(const std::vector<std::shared_ptr<PveLevelClientData>>& rows,
              const std::vector<std::uint8_t>& reply, const std::vector<std::vector<std::uint8_t>>& pushes) {
  response::UserPveList list;
  if (!list.ParseFromArray(reply.data(), static_cast<int>(reply.size()))) throw std::runtime_error("parse");
  std::map<int, int> stars;
  for (const auto& record : list.userpvelist()) stars[record.levelid()] = record.star();
  auto won = [&](int level) {
    const auto it = stars.find(level);
    return it != stars.end() && it->second > 0;
  };
  int count = 0;
  for (const auto& row : rows) {
    const int unlock = row->unlock.empty() ? 0 : std::stoi(row->unlock);
    const bool open = unlock < 1 || won(unlock);
    const bool victory = won(row->lv_id);
    const bool current = row->lv_id == list.currentlevelid();
    count += (open ? 1 : 0) + (victory ? 1 : 0);
    benchmark::DoNotOptimize(current);
    if (open && victory && row->show_boss == 1) ++count;  // its label
  }
  std::vector<response::UserPve> records(list.userpvelist().begin(), list.userpvelist().end());
  for (const auto& bytes : pushes) {
    response::UserPve record;
    if (!record.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
      throw std::runtime_error("parse");
    for (auto& entry : records)
      if (entry.levelid() == record.levelid()) entry = record;
  }
  return count + static_cast<int>(records.size());
}

void BM_CampaignMap(benchmark::State& state) {
  const auto reply = Reply();
  const auto pushes = Pushes();
  double project = 0;
  double reference = 0;
  for (auto _ : state) {
    ClientContext context;
    Map map;
    const auto start = bench::Clock::now();
    benchmark::DoNotOptimize(map.Run(reply, pushes));
    project += bench::SecondsSince(start);
    const auto rows = Rows();
    const auto referenceStart = bench::Clock::now();
    benchmark::DoNotOptimize(Reference(rows, reply, pushes));
    reference += bench::SecondsSince(referenceStart);
  }
  bench::SetRatio(state, project, reference);
}
BENCHMARK(BM_CampaignMap)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

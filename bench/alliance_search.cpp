// The alliance search reply into the search panel: 1,000 searches answering 200 alliances each,
// with the join-or-create window open on its search tab. Two runs in the same iterations:
//   project:   the reply's list sorted by members, the rows rebuilt from the row template (name,
//              might, members, gift level, language, badge, action button) and the frame that
//              destroys the rows taken out;
//   reference: the same number of rows cloned from the same template and their labels and badge
//              sprite filled in a plain loop, and the same frame.
// Printed: the time per search of each and the ratio (project / reference, lower is better),
// noted in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "alliance/AlianceJoiinView.h"
#include "alliance/AllianceRowList.h"
#include "alliance/ViewJoinOrCreatAllianc.h"
#include "core/ClientContext.h"
#include "core/StringUtils.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "tests/support/AllianceDirectoryAnswers.h"
#include "tests/ui/UIFixture.h"
#include "ui/TsTools.h"

namespace {

constexpr int kAlliances = 200;

struct SearchPanel : uitest::UIRootFixture {
  SearchPanel() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    StartUIRoot();
    if (const auto view = ViewJoinOrCreatAllianc::ShowView()) {
      view->SetViewLeague(JoingCreateApply::Type_JoingAliance);
      search = view->Panels[0]->GetComponent<AlianceJoiinView>();
    }
    Frame();
  }
  engine::Ref<AlianceJoiinView> search;
};

// The rows as a plain loop would make them: a clone of the template per alliance, its labels set.
void FillByHand(AlianceJoiinView& search, const std::vector<alliance::AllianceSimpleInfo>& list) {
  AllianceRowList::ClearAllChild(search.m_gridTr.Get());
  int index = 0;
  for (const auto& info : list) {
    const auto row = AllianceRowList::AddRow(search.m_gridTr.Get(), search.m_AlianceItemCopy.Get(), index++);
    if (!row) break;
    const auto& basic = info.basic();
    TsTools::FindChildCom<widgets::UILabel>(row, "Lab_AlianceName")
        ->SetText(widgets::UILabel::EscapeSymbols("[" + basic.tag() + "] " + basic.name()));
    TsTools::FindChildCom<widgets::UILabel>(row, "Lab_Power")->SetText(std::to_string(info.power()));
    TsTools::FindChildCom<widgets::UILabel>(row, "Label_PeopleNumber")
        ->SetText(std::to_string(info.members()) + "/" + std::to_string(info.maxmembers()));
    TsTools::FindChildCom<widgets::UILabel>(row, "Lab_GiftLeve")->SetText(std::to_string(info.giftlevel()));
    TsTools::FindChildCom<widgets::UILabel>(row, "Label_Langune")->SetText(basic.language());
    TsTools::FindChildCom<widgets::UISprite>(row, "AlianceIcon")->SetSpriteName("league_dunpai_003");
  }
}

void BM_AllianceSearchIntoThePanel(benchmark::State& state) {
  ClientContext context;
  SearchPanel panel;
  if (!panel.search) {
    state.SkipWithError("the search tab did not open");
    return;
  }
  std::vector<alliance::AllianceSimpleInfo> reply;
  for (int i = 0; i < kAlliances; ++i)
    reply.push_back(support::ListedAlliance(100 + i, "T" + std::to_string(i % 97),
                                            "Alliance " + std::to_string(i), (i * 37) % 50 + 1, i % 2));
  double projectSeconds = 0, referenceSeconds = 0;
  for (auto _ : state) {
    auto start = bench::Clock::now();
    std::vector<alliance::AllianceSimpleInfo> list = reply;
    AlianceJoiinView::BubbleSort(list);
    panel.search->InitScrByData(list);
    panel.Frame();
    projectSeconds += bench::SecondsSince(start);

    start = bench::Clock::now();
    FillByHand(*panel.search, reply);
    panel.Frame();
    referenceSeconds += bench::SecondsSince(start);
  }
  if (panel.search->m_gridTr->childCount() != kAlliances) state.SkipWithError("the rows were not listed");
  panel.search->InitScrByData({});
  bench::SetRatio(state, projectSeconds, referenceSeconds);
}
BENCHMARK(BM_AllianceSearchIntoThePanel)->Unit(benchmark::kMillisecond)->Iterations(1000);

}  // namespace

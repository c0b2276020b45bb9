// Cost of the member list: a member list reply of 150 members loaded with every group unfolded,
// then one group folded and unfolded, per iteration, against cloning the same rows from their
// templates and filling their labels in a loop, measured in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "alliance/QyrAlianceMembers.h"
#include "core/ClientContext.h"
#include "core/GlobalData.h"
#include "core/TimeUtil.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Builds a member window and a bare reference parent in one engine scene, then times both on the
// same reply. List sets up the window, its grid and two hidden row templates; the window makes its
// rows from the reply, and List::Reference clones the same two templates by hand. Both halves run
// on one engine and each ends with a frame inside its own timing, so the removal of old rows is
// paid for on both sides. The ClientContext and the List have to exist before the first load.
constexpr int kMembers = 150;
constexpr int kLoads = 1000;
// Children are looked up by these exact strings, so the spelling must match wherever a row is
// filled. Reference fills six of the eight; Lab_Members_number and manageLable are there only to
// give its clones the same number of children to copy.
const char* const kLabels[] = {"Lab_Members_name",   "Lab_Members_power", "Lab_Members_kill",
                               "Lab_Menber_time",    "Lab_NickName",      "lab_leve_Number",
                               "Lab_Members_number", "manageLable"};
const char* const kSprites[] = {"Sprit_jieji", "Sprit_Icon", "Sprit_Isopen"};

// A row template: the cell with its labels, sprites, button and box collider, hidden.
Ref<engine::Transform> RowTemplate(const std::string& name, engine::Transform& parent, float height) {
  auto row = GameObject::Create(name);
  row->transform().SetParent(&parent, false);
  row->AddComponent<engine::BoxCollider>()->size = {700, height, 0};
  for (const char* label : kLabels) {
    auto child = GameObject::Create(label);
    child->transform().SetParent(&row->transform(), false);
    child->AddComponent<widgets::UILabel>();
  }
  for (const char* sprite : kSprites) {
    auto child = GameObject::Create(sprite);
    child->transform().SetParent(&row->transform(), false);
    child->AddComponent<widgets::UISprite>();
  }
  auto button = GameObject::Create("Funstion_btn");
  button->transform().SetParent(&row->transform(), false);
  button->AddComponent<widgets::UIButton>();
  row->AddComponent<QyrAlianceMembersCell>();
  // The template itself stays hidden, which is why Reference switches each clone on after making
  // it.
  row->SetActive(false);
  return Ref<engine::Transform>(&row->transform());
}

alliance::MemberListResp Reply() {
  alliance::MemberListResp reply;
  for (int i = 0; i < kMembers; ++i) {
    auto* member = reply.add_member();
    member->set_uid(1000 + i);
    member->set_name("Member " + std::to_string(i));
    // Ranks cycle 1 to 5, so each gets 30 of the 150 members: i = 0 gives rank 1, i = 4 gives 5
    // and i = 5 gives 1 again.
    member->set_rank(1 + i % 5);
    member->set_power(1000 * i);
    member->set_killed(i);
    member->set_generalid(1);
    member->set_lastlogintime(1'800'000'000 + i);
  }
  return reply;
}

struct List {
  List() {
    engine::ComponentRegistry::Register<QyrAlianceMembersCell>("QyrAlianceMembersCell");
    auto root = GameObject::Create("QyrAlianceMembers");
    auto grid = GameObject::Create("Grid");
    grid->transform().SetParent(&root->transform(), false);
    auto layout = grid->AddComponent<widgets::UIGridExtend>();
    layout->arrangement = widgets::UIGrid::Arrangement::Vertical;
    layout->cellHeight = 100;
    layout->hideInactive = true;
    window = root->AddComponent<QyrAlianceMembers>();
    window->m_gridTr = layout;
    // Both templates hang under the root and not under the grid, so they are not among the rows
    // the grid lays out.
    window->m_AlianceTitleCopy = RowTemplate("TitleItem", root->transform(), 50);
    window->m_AlianceItemCopy = RowTemplate("MemberItem", root->transform(), 100);
    reference = GameObject::Create("Reference");
  }
  // The same rows cloned from the templates under a plain parent and their labels filled.
  void Reference(const alliance::MemberListResp& reply) {
    std::vector<Ref<engine::Transform>> rows;
    // Goes from rank 5 down to 1 and scans the whole reply for each rank, 5 x 150 checks for 5
    // titles and 150 member rows. A member with a rank outside 1 to 5 would get no row here.
    for (int rank = 5; rank >= 1; --rank) {
      auto title = GlobalData::CloneItem(&reference->transform(), window->m_AlianceTitleCopy.Get());
      title->gameObject().SetActive(true);
      title->Find("lab_leve_Number")
          ->gameObject()
          .GetComponent<widgets::UILabel>()
          ->SetText(std::to_string(rank));
      rows.push_back(title);
      for (const auto& member : reply.member()) {
        if (member.rank() != rank) continue;
        auto row = GlobalData::CloneItem(&reference->transform(), window->m_AlianceItemCopy.Get());
        row->gameObject().SetActive(true);
        // Finds the label anew on each call and does not check the result, so the name must be one
        // of kLabels.
        const auto label = [&](const char* name) {
          return row->Find(name)->gameObject().GetComponent<widgets::UILabel>();
        };
        label("Lab_Members_name")->SetText(widgets::UILabel::EscapeSymbols(member.name()));
        label("Lab_Members_power")->SetText(std::to_string(member.power()));
        label("Lab_Members_kill")->SetText(std::to_string(member.killed()));
        label("Lab_Menber_time")->SetText(TimeUtil::ConverIntToDateTime(member.lastlogintime()).ToString());
        label("Lab_NickName")->SetText(widgets::UILabel::EscapeSymbols(member.nickname()));
        rows.push_back(row);
      }
    }
    GlobalData::DestroyItemList(rows);
  }
  // Declared first so that the engine exists before the constructor body creates objects, and is
  // destroyed after the two references below.
  engine::Engine eng;
  Ref<QyrAlianceMembers> window;
  Ref<GameObject> reference;
};

void BM_MemberListLoadAndFold(benchmark::State& state) {
  ClientContext context;
  List list;
  const alliance::MemberListResp reply = Reply();
  double project = 0;
  double referenceTime = 0;
  for (auto _ : state) {
    const auto start = bench::Clock::now();
    list.window->OnReceiveMembers(reply);
    // The first click folds the group and the second unfolds it, so each iteration leaves the list
    // open as it was loaded.
    list.window->OnTitleClick(3);
    list.window->OnTitleClick(3);
    list.eng.Advance(1.0 / 60);  // the destroyed rows go
    project += bench::SecondsSince(start);
    const auto referenceStart = bench::Clock::now();
    list.Reference(reply);
    list.eng.Advance(1.0 / 60);
    referenceTime += bench::SecondsSince(referenceStart);
  }
  bench::SetRatio(state, project, referenceTime);
}
BENCHMARK(BM_MemberListLoadAndFold)->Iterations(kLoads)->Unit(benchmark::kMillisecond);

}  // namespace

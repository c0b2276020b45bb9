// The mail list reply with the box open: a 131 reply of 2,000 mails (1,000 updates of mails the
// store holds, 1,000 new ones) into a store of 2,000, with the mail box open on a tab whose cap is
// above its size and the HUD's unread count subscribed, then the frame that shows the change.
// Two runs of the same reply in the same iterations:
//   project:   the reply through the store's list handler (decoding, one record per mail, the
//              change events) and one frame (the box's list and the HUD's count rebuilt);
//   reference: decoding the same reply with libprotobuf.
// Printed: the time per mail of each and the ratio (project / reference, lower is better), noted
// in docs/PERFORMANCE.md.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "SameRunRatio.h"
#include "core/ClientContext.h"
#include "core/Global.h"
#include "net/SocketConnectEventArgs.h"
#include "net/SocketEventManage.h"
#include "net/proto/response.pb.h"
#include "platform/engine/Debug.h"
#include "social/CMailManage.h"
#include "social/ViewMail.h"
#include "tests/support/MailAnswers.h"
#include "tests/ui/UIFixture.h"
#include "ui/NotifyFeeds.h"
#include "ui/UINodeManager.h"

namespace {

constexpr int kStored = 2000;
constexpr int kReply = 2000;

response::UserMail Mail(int id, int round) {
  const int category = 1 + id % 3;
  const int type = category == 1 ? 101 : category == 2 ? (id % 5 == 0 ? 201 : 202) : 301;
  const std::string content = type == 301
                                  ? "letter " + std::to_string(id)
                                  : R"({"p1":"Kingdom )" + std::to_string(id % 7) + R"(","p2":)" +
                                        std::to_string(id % 500) + R"(,"p3":)" + std::to_string(round) + "}";
  auto mail = support::MakeMail(id, category, type, 1'700'000'000 + id, content, 1001);
  mail.set_status(round % 2);
  return mail;
}

struct Box : uitest::UIRootFixture {
  Box() {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    StartUIRoot();
    for (const char* key : {"mail_system_max", "mail_report_max", "mail_personal_max", "mail_favourite_max"})
      Global::DicConstantConfig()[key] = "100000";
    Fill();
    ViewMail::MailInfoCallBack();
    for (int i = 0; i < 5; ++i) Frame();
    hud = NotifyFeeds::Current().MailChangeCallBack.Add(
        [this] { unread = NotifyFeeds::Current().UnreadMailTotal(); });
  }
  // The store of the first 2,000 mails.
  static void Fill() {
    for (int id = 1; id <= kStored; ++id) CMailManage::IntsertNewMail(Mail(id, 0));
  }
  engine::Subscription hud;
  int unread = 0;
};

void BM_MailListReplyWithTheBoxOpen(benchmark::State& state) {
  ClientContext context;
  Box box;
  auto shown = UINodeManager::Instance()->GetUINode<ViewMail>(UIMANAGE_MUTEX::UIMANAGE_MUTEX_ViewMail);
  if (!shown || shown->GetMailCount() == 0) {
    state.SkipWithError("the box did not open");
    return;
  }
  response::UserMailList list;
  for (int i = 1; i <= kReply / 2; ++i) *list.add_maillist() = Mail(i, 1);            // updates
  for (int i = 1; i <= kReply / 2; ++i) *list.add_maillist() = Mail(kStored + i, 1);  // new
  // The reply's body as the server writes it before the zlib step, which both runs leave out.
  const std::string encoded = list.SerializeAsString();
  const std::vector<uint8_t> body(encoded.begin(), encoded.end());
  auto* e = Network::SocketEventManage::GetNewEventArgs("Success", 4, 131, {}, body,
                                                        static_cast<int>(body.size()), 0);

  double projectSeconds = 0, referenceSeconds = 0;
  std::size_t decoded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    CMailManage::ClearAllMailList();
    Box::Fill();
    box.Frame();
    state.ResumeTiming();

    auto start = bench::Clock::now();
    CMailManage::OnReceiveMailList(e);
    CMailManage::OnFrame();
    box.Frame();
    projectSeconds += bench::SecondsSince(start);

    start = bench::Clock::now();
    response::UserMailList reference;
    reference.ParseFromArray(e->bytesData.data(), e->bytesSize);
    decoded += static_cast<std::size_t>(reference.maillist_size());
    referenceSeconds += bench::SecondsSince(start);
  }
  if (CMailManage::MailCount() != kStored + kReply / 2 || box.unread == 0 ||
      shown->GetMailCount() != static_cast<int>(CMailManage::GetAllMailCategory(MailCategory::System).size()))
    state.SkipWithError("the reply did not reach the store, the box and the HUD");
  benchmark::DoNotOptimize(decoded);
  bench::SetRatio(state, projectSeconds, referenceSeconds);
  const double perMail = 1e9 / static_cast<double>(state.iterations()) / kReply;
  state.counters["project_ns_per_mail"] = projectSeconds * perMail;
  state.counters["reference_ns_per_mail"] = referenceSeconds * perMail;
  Network::SocketEventManage::Remove(e);
}
BENCHMARK(BM_MailListReplyWithTheBoxOpen)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

/*
 * Drives the blocking client and the background requests against a loopback server that can be
 * told to spoil a path's answers. A test puts content, may set a fault, sends the request, then
 * compares the response with what the server counted. Streamed bodies go through a sink that can
 * stop the transfer, and hooks can refuse it before the first block. Settings and the EndAll state
 * outlive a single request, so the tests that change them undo this before they end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/SettingsStore.h"
#include "platform/http/HttpClient.h"
#include "platform/http/HttpRequest.h"
#include "tests/support/HttpContentServer.h"

namespace {

using support::HttpFault;

// Byte i is the letter at i % 26, so a body of 28 bytes ends in "zab".
std::string Bytes(std::size_t n) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>('a' + i % 26);
  return bytes;
}

TEST(HttpClient, GetHeadAndPostAgainstALoopbackServer) {
  support::HttpContentServer server;
  server.Put("/a.txt", "hello");
  // The query is not part of the path the server counts: this request is the one found under
  // "/a.txt" below.
  const auto get = http::HttpClient::Get(server.BaseUrl() + "a.txt?17");
  EXPECT_TRUE(get.ok()) << get.error;
  EXPECT_EQ(get.body, "hello");
  const auto head = http::HttpClient::Head(server.BaseUrl() + "a.txt");
  EXPECT_TRUE(head.ok());
  // The length comes from the headers alone, since a HEAD answer has no body.
  EXPECT_EQ(head.contentLength, 5);
  EXPECT_TRUE(head.body.empty());
  const auto post =
      http::HttpClient::Post(server.BaseUrl() + "echo", "k=v", "application/x-www-form-urlencoded");
  // The echo path answers with the content type it received, a bar and the posted body, so one
  // comparison covers both.
  EXPECT_EQ(post.body, "application/x-www-form-urlencoded|k=v");
  const auto missing = http::HttpClient::Get(server.BaseUrl() + "none");
  EXPECT_FALSE(missing.ok());
  EXPECT_EQ(missing.status, 404);
  // GET and HEAD are counted apart, so the HEAD above does not raise this number.
  EXPECT_EQ(server.Gets("/a.txt"), 1);
  EXPECT_EQ(server.Heads("/a.txt"), 1);
}

TEST(HttpClient, StreamedBodiesComeInBlocksAndFaultsAreErrors) {
  struct Case {
    HttpFault fault;
    bool ok;
    std::size_t bytes;   // delivered to the sink
    int64_t headLength;  // what HEAD announces
  };
  const std::size_t n = 5000;
  // A body that is shorter or longer than expected still ends as ok, with 2500 or 5016 bytes where
  // HEAD announced 5000; a caller that needs the exact size has to compare it. A dropped
  // connection is an error, yet 2500 bytes have already reached the sink, so a failed stream can
  // leave partial data behind.
  const Case cases[] = {
      {HttpFault::None, true, n, static_cast<int64_t>(n)},
      {HttpFault::Status, false, 0, -1},
      {HttpFault::Short, true, n / 2, static_cast<int64_t>(n)},
      {HttpFault::Long, true, n + 16, static_cast<int64_t>(n)},
      {HttpFault::NoLength, true, n, -1},
      {HttpFault::DropMidBody, false, n / 2, static_cast<int64_t>(n)},
      {HttpFault::Trickle, true, n, static_cast<int64_t>(n)},
  };
  support::HttpContentServer server;
  server.Put("/f", Bytes(n));
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.fault));
    server.SetFault("/f", c.fault);
    const auto head = http::HttpClient::Head(server.BaseUrl() + "f");
    // A failed HEAD is folded into -1, the same value as a missing length, so the Status and
    // NoLength cases both expect it.
    EXPECT_EQ(head.ok() ? head.contentLength : -1, c.headLength);
    std::string got;
    std::size_t largest = 0;
    const auto response = http::HttpClient::GetStream(
        server.BaseUrl() + "f",
        [&](std::string_view block) {
          // Tracks the largest block, to show that the block size passed below is an upper bound:
          // 5000 bytes take at least five calls.
          largest = std::max(largest, block.size());
          got += block;
          return true;
        },
        1024);
    EXPECT_EQ(response.ok(), c.ok) << response.error;
    EXPECT_EQ(got.size(), c.bytes);
    EXPECT_LE(largest, 1024u);
  }
}

TEST(HttpClient, ASinkThatAnswersFalseStopsTheTransfer) {
  support::HttpContentServer server;
  server.Put("/f", Bytes(100000));
  std::size_t got = 0;
  const auto response = http::HttpClient::GetStream(server.BaseUrl() + "f", [&](std::string_view block) {
    got += block.size();
    // The block that reaches 2048 is still counted before the answer turns false. Stopping this
    // way makes the response a failure, even though the server did nothing wrong.
    return got < 2048;
  });
  EXPECT_FALSE(response.ok());
  EXPECT_LT(got, 100000u);
}

TEST(HttpClient, StreamHooksRunOnceBeforeTheBodyAndALengthCheckCanRefuseIt) {
  // A refusal delivers no bytes and fails the response, also for the empty body, where there was
  // nothing to deliver. Without an announced length the check still runs and hears -1, so it must
  // be ready for that value.
  const struct {
    const char* path;
    HttpFault fault;
    bool accept;
    int64_t heard;      // the length the check hears
    std::size_t bytes;  // delivered to the sink
    bool ok;
  } cases[] = {
      {"/f", HttpFault::None, true, 5000, 5000, true},   {"/f", HttpFault::None, false, 5000, 0, false},
      {"/f", HttpFault::NoLength, true, -1, 5000, true}, {"/f", HttpFault::Drip, false, 5000, 0, false},
      {"/empty", HttpFault::None, true, 0, 0, true},     {"/empty", HttpFault::None, false, 0, 0, false},
  };
  support::HttpContentServer server;
  server.Put("/f", Bytes(5000));
  server.Put("/empty", "");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " " + std::to_string(static_cast<int>(c.fault)) + " " +
                 std::to_string(c.accept));
    server.SetFault(c.path, c.fault, 1);
    std::vector<int64_t> heard;
    int waited = 0;  // the caller's work while the answer comes, run before the length is heard
    std::size_t got = 0;
    const auto response = http::HttpClient::GetStream(
        server.BaseUrl() + std::string(c.path).substr(1),
        [&](std::string_view block) {
          EXPECT_EQ(heard.size(), 1u);  // heard before the first block
          got += block.size();
          return true;
        },
        1024, {},
        http::StreamHooks{[&](int64_t length) {
                            // The waiting hook has to have run by now, so work done there is
                            // finished before the length is judged.
                            EXPECT_EQ(waited, 1);
                            heard.push_back(length);
                            return c.accept;
                          },
                          [&] { ++waited; }});
    EXPECT_EQ(response.ok(), c.ok) << response.error;
    // Comparing the whole vector checks the length and also that the check ran exactly once.
    EXPECT_EQ(heard, std::vector<int64_t>{c.heard});
    EXPECT_EQ(waited, 1);
    EXPECT_EQ(got, c.bytes);
  }
  // The dripped body was cut off at its headers, not waited for.
  EXPECT_LT(server.DrippedBytes("/f"), 5000u);
}

TEST(HttpClient, BodiesKeptInMemoryAreBounded) {
  support::HttpContentServer server;
  server.Put("/big", Bytes(10000));
  http::Options options;
  options.maxBodyBytes = 4096;
  const auto response = http::HttpClient::Get(server.BaseUrl() + "big", options);
  // A body of 10000 bytes over a limit of 4096 is an error, not a cut body reported as ok.
  EXPECT_FALSE(response.ok());
  EXPECT_LE(response.body.size(), 4096u);
}

TEST(HttpRequest, ATaskAwaitsTheRequestOnTheFrameLoop) {
  support::HttpContentServer server;
  server.Put("/list.xml", "<Root/>");
  auto request = http::HttpRequest::Get(server.BaseUrl() + "list.xml");
  // The request runs in the background, so the test polls, for at most 5000 rounds, and reads the
  // response once isDone answers true.
  for (int i = 0; i < 5000 && !request->isDone(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->response().body, "<Root/>");
}

TEST(HttpRequest, APostHandsItsResponseToTheFinishedCallbackOnceDone) {
  support::HttpContentServer server;
  std::atomic<bool> called{false};
  std::string seen;
  auto request =
      http::HttpRequest::Post(server.BaseUrl() + "echo", "a=1", "application/x-www-form-urlencoded", {},
                              [&](const http::Response& response) {
                                seen = response.body;
                                // Set after the string: the atomic store publishes the text, so
                                // the waiting thread may read it once it sees true.
                                called = true;
                              });
  for (int i = 0; i < 5000 && !called; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(called);
  // The request must already count as done when its callback has run, so code woken by the
  // callback can use the response.
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(seen, "application/x-www-form-urlencoded|a=1");
  EXPECT_EQ(request->response().body, seen);
}

// Waits (bounded by rounds of 10 ms, not asserted as a time) until done answers true.
bool WaitFor(const std::function<bool()>& done, int rounds = 6000) {
  for (int i = 0; i < rounds && !done(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // Asked once more, so a condition met during the last sleep still counts. The condition must
  // therefore stay true once it is.
  return done();
}

// A body that a Drip takes a minute and more to send.
const std::string kSlowBody = Bytes(3000);

TEST(HttpClient, ARequestEndsAtItsTotalTimeLimitFromItsOptionsOrTheSetting) {
  support::HttpContentServer server;
  server.Put("/slow", kSlowBody);
  server.SetFault("/slow", HttpFault::Drip);
  const std::string url = server.BaseUrl() + "slow";
  http::Options options;
  // One second is far below the time the dripped body needs, so the limit is what ends the
  // request.
  options.totalSeconds = 1;
  const struct {
    const char* why;
    std::function<http::Response()> request;
  } cases[] = {
      {"GET to memory", [&] { return http::HttpClient::Get(url, options); }},
      {"streamed GET",
       [&] {
         return http::HttpClient::GetStream(
             url, [](std::string_view) { return true; }, 1024, options);
       }},
      {"GET with the setting's limit",
       [&] {
         // No options are passed in this case, so the limit can come only from the setting. The
         // key is deleted right after the request, or later requests would inherit the one second.
         engine::SettingsStore::SetInt(http::HttpClient::kTotalSecondsSetting, 1);
         auto response = http::HttpClient::Get(url);
         engine::SettingsStore::DeleteKey(http::HttpClient::kTotalSecondsSetting);
         return response;
       }},
      {"streamed GET with the setting's limit",
       [&] {
         // Streamed requests take their limit from a setting of their own, apart from the one for
         // bodies kept in memory.
         engine::SettingsStore::SetInt(http::HttpClient::kTransferSecondsSetting, 1);
         auto response = http::HttpClient::GetStream(url, [](std::string_view) { return true; });
         engine::SettingsStore::DeleteKey(http::HttpClient::kTransferSecondsSetting);
         return response;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const auto response = c.request();
    EXPECT_FALSE(response.ok());
    // The text tells a timeout from other failures, such as a cancelled request.
    EXPECT_NE(response.error.find("Timeout"), std::string::npos) << response.error;
  }
  // Fewer than 1500 of the 3000 bytes were sent, so the requests were cut off and not waited out.
  EXPECT_LT(server.DrippedBytes("/slow"), kSlowBody.size() / 2);
}

TEST(HttpRequest, EndAllEndsTheRequestsUnderWayAndLaterOnesAsCancelled) {
  support::HttpContentServer server;
  server.Put("/slow", kSlowBody);
  server.SetFault("/slow", HttpFault::Drip);
  server.Put("/quick", "quick");
  auto get = http::HttpRequest::Get(server.BaseUrl() + "slow");
  auto post = http::HttpRequest::Post(server.BaseUrl() + "slow", "", "text/plain");  // no drip: answered
  std::atomic<std::size_t> streamed{0};
  std::atomic<bool> streamDone{false};
  http::Response streamResponse;
  std::thread stream([&] {
    streamResponse = http::HttpClient::GetStream(server.BaseUrl() + "slow", [&](std::string_view block) {
      streamed += block.size();
      return true;
    });
    streamDone = true;
  });
  // The server's count could come from either slow request; the streamed bytes prove that the
  // stream itself is past its headers.
  ASSERT_TRUE(WaitFor([&] { return server.DrippedBytes("/slow") > 0 && streamed > 0; }));
  // The POST has to be finished before EndAll, because its response is expected to stay ok
  // afterwards.
  ASSERT_TRUE(WaitFor([&] { return post->isDone(); }));

  http::HttpClient::EndAll(std::chrono::milliseconds(0));
  const bool ended = WaitFor([&] { return get->isDone() && streamDone; });
  // Joined before the assertion: a failed ASSERT leaves the test at once, and destroying a thread
  // that is still joinable ends the process. The join also makes streamResponse readable here.
  stream.join();
  ASSERT_TRUE(ended);
  EXPECT_EQ(get->response().error, http::HttpClient::kCancelled);
  EXPECT_EQ(streamResponse.error, http::HttpClient::kCancelled);
  EXPECT_LT(streamed, kSlowBody.size());
  EXPECT_TRUE(post->response().ok()) << post->response().error;  // it was done before
  // A request started after the end is ended at once, before it is sent.
  const int gets = server.Gets("/quick");
  EXPECT_EQ(http::HttpClient::Get(server.BaseUrl() + "quick").error, http::HttpClient::kCancelled);
  // An unchanged count shows that the refused request never reached the server.
  EXPECT_EQ(server.Gets("/quick"), gets);

  // The end stays in force for the whole process until this call; without it the requests of later
  // tests would be cancelled too.
  http::HttpClient::AllowRequests();
  EXPECT_EQ(http::HttpClient::Get(server.BaseUrl() + "quick").body, "quick");
}

TEST(HttpRequest, EndAllWithTimeLeftLetsQuickRequestsFinish) {
  support::HttpContentServer server;
  server.Put("/quick", "quick");
  server.Put("/slow", kSlowBody);
  server.SetFault("/slow", HttpFault::Drip);
  auto slow = http::HttpRequest::Get(server.BaseUrl() + "slow");
  ASSERT_TRUE(WaitFor([&] { return server.DrippedBytes("/slow") > 0; }));
  // The call does not sit out its 500 ms: the quick request is made after it returns and still
  // succeeds, while the dripping one is cancelled when the time is up.
  http::HttpClient::EndAll(std::chrono::milliseconds(500));
  // Started after the call, answered at once: done well within the time left.
  EXPECT_EQ(http::HttpClient::Get(server.BaseUrl() + "quick").body, "quick");
  ASSERT_TRUE(WaitFor([&] { return slow->isDone(); }));
  EXPECT_EQ(slow->response().error, http::HttpClient::kCancelled);
  http::HttpClient::AllowRequests();
}

}  // namespace

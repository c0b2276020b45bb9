// The main of every test program: each test runs inside a client context and an engine of its
// own, made before the test's fixture and destroyed after it, so a whole program run as one
// process gives each test the clean state it would have in a process of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "core/ClientContext.h"
#include "platform/android/Analytics.h"
#include "platform/android/Attribution.h"
#include "platform/android/JavaBridge.h"
#include "platform/android/SocialLogin.h"
#include "platform/engine/AssetBundle.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/WallClock.h"
#include "platform/http/HttpClient.h"

namespace {

class FreshStatePerTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override {
    m_context = std::make_unique<ClientContext>();
    m_engine = std::make_unique<engine::Engine>();
  }
  void OnTestEnd(const testing::TestInfo&) override {
    m_engine.reset();  // objects are destroyed while their context still stands
    m_context.reset();
    // Bundles are open for the process, as the engine's are: the next test starts with none.
    engine::AssetBundle::UnloadAllAssetBundles(true);
    // The device services a test installed: the next test starts with the desktop ones.
    android::Analytics::SetCurrent(nullptr);
    android::Attribution::SetCurrent(nullptr);
    android::JavaBridge::SetCurrent(nullptr);
    android::SocialLogin::SetCurrent(nullptr);
    engine::Input::Reset();             // the pointer a test drove
    http::HttpClient::AllowRequests();  // a test that ended every request
    // The clock a test pinned and the time zone it set: the next test has the machine's.
    engine::WallClock::Unpin();
    engine::WallClock::SetLocalOffsetSeconds(m_localOffset);
  }

  const int32_t m_localOffset = engine::WallClock::LocalOffsetSeconds();  // before any test
  std::unique_ptr<ClientContext> m_context;
  std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStatePerTest);
  return RUN_ALL_TESTS();
}

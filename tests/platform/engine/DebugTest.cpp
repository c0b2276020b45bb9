#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/Debug.h"

namespace {

TEST(Debug, CaptureSeesLevelsAndRestoresDefaultSink) {
  {
    engine::LogCapture capture;
    engine::Debug::Log("hello");
    engine::Debug::LogError("broken thing");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "hello"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Warning, "broken"));
    EXPECT_EQ(capture.Entries().size(), 2u);
  }
  engine::Debug::Log("after capture goes to stderr");
}

TEST(Debug, MinimumLevelDropsLowerLines) {
  engine::LogCapture capture;
  engine::Debug::SetMinimumLevel(engine::LogLevel::Warning);
  engine::Debug::Log("dropped");
  engine::Debug::LogWarning("kept");
  engine::Debug::SetMinimumLevel(engine::LogLevel::Info);
  EXPECT_FALSE(capture.Contains("dropped"));
  EXPECT_TRUE(capture.Contains("kept"));
}

TEST(Debug, ListenersHearTheLinesOfTheirOwnThreadButNotTheirOwnLines) {
  engine::LogCapture capture;
  std::vector<std::string> heard;
  const int id = engine::Debug::AddListener([&](const engine::LogEntry& entry) {
    heard.push_back(entry.message);
    engine::Debug::Log("echo of " + entry.message);  // reaches the sink, not the listeners
  });
  engine::Debug::LogWarning("main");
  std::thread([] { engine::Debug::Log("worker"); }).join();
  engine::Debug::RemoveListener(id);
  engine::Debug::Log("after");
  EXPECT_EQ(heard, std::vector<std::string>{"main"});
  EXPECT_TRUE(capture.Contains("echo of main"));
  EXPECT_TRUE(capture.Contains("worker"));
}

TEST(Debug, AFailingListenerIsReportedAndTheWriterGoesOn) {
  engine::LogCapture capture;
  const int id =
      engine::Debug::AddListener([](const engine::LogEntry&) { throw std::runtime_error("deaf"); });
  engine::Debug::Log("line");
  engine::Debug::RemoveListener(id);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "log listener: deaf"));
}

}  // namespace

#include <gtest/gtest.h>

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

}  // namespace

/*
 * Checks what becomes of a line written through engine::Debug: it goes to a sink, which a
 * LogCapture stands in for while it lives, and to the listeners added with AddListener. Each test
 * opens a capture, writes, then reads the captured entries back with Contains or Entries.
 * Listeners that hold references to a test's locals are removed by id before those locals end.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/engine/Debug.h"

namespace {

TEST(Debug, CaptureSeesLevelsAndRestoresDefaultSink) {
  {
    engine::LogCapture capture;
    engine::Debug::Log("hello");
    engine::Debug::LogError("broken thing");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "hello"));
    // Contains looks for a part of the message at the level given: "broken" is found in "broken
    // thing" as an Error, but not as a Warning.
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
  // The level is set by a static call and not on the capture, so it goes back to Info here for the
  // tests that follow.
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
  // The join ends the worker while the listener is still added, so "worker" is missing from heard
  // because of its thread and not because it came late.
  std::thread([] { engine::Debug::Log("worker"); }).join();
  engine::Debug::RemoveListener(id);
  engine::Debug::Log("after");
  EXPECT_EQ(heard, std::vector<std::string>{"main"});
  EXPECT_TRUE(capture.Contains("echo of main"));
  EXPECT_TRUE(capture.Contains("worker"));
}

// Lines one after another, of every length and level, reach the sink and the listeners as
// written, also while a listener writes lines of its own between the listeners of one line.
TEST(Debug, EachLineReachesSinkAndListenersAsWrittenWhateverCameBefore) {
  engine::LogCapture capture;
  std::vector<engine::LogEntry> first, second;
  const int a = engine::Debug::AddListener([&](const engine::LogEntry& entry) {
    first.push_back(entry);
    engine::Debug::LogError("an echo longer than a short string holds, of " + entry.message);
  });
  const int b = engine::Debug::AddListener([&](const engine::LogEntry& entry) { second.push_back(entry); });
  const std::vector<std::pair<engine::LogLevel, std::string>> lines = {
      {engine::LogLevel::Info, "short"},
      {engine::LogLevel::Warning, std::string(5000, 'w')},  // longer than the kept buffer
      {engine::LogLevel::Info, "a line longer than a short string holds"},
      {engine::LogLevel::Exception, ""},
      {engine::LogLevel::Info, "x"},
  };
  for (const auto& [level, text] : lines) engine::Debug::Write(level, text);
  engine::Debug::RemoveListener(b);
  engine::Debug::RemoveListener(a);
  ASSERT_EQ(first.size(), lines.size());
  ASSERT_EQ(second.size(), lines.size());
  const std::vector<engine::LogEntry> sunk = capture.Entries();
  // Each line leaves two captured entries, itself and then the echo from the first listener: 5
  // lines give 10, lines[i] at 2 * i and its echo at 2 * i + 1. The 5000 letters of lines[1] are
  // at 2, their echo at 3.
  ASSERT_EQ(sunk.size(), 2 * lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& [level, text] = lines[i];
    for (const engine::LogEntry* entry :
         std::initializer_list<const engine::LogEntry*>{&first[i], &second[i], &sunk[2 * i]}) {
      EXPECT_EQ(entry->level, level) << i;
      EXPECT_EQ(entry->message, text) << i;
    }
    EXPECT_EQ(sunk[2 * i + 1].level, engine::LogLevel::Error) << i;
    EXPECT_EQ(sunk[2 * i + 1].message, "an echo longer than a short string holds, of " + text) << i;
  }
}

TEST(Debug, AFailingListenerIsReportedAndTheWriterGoesOn) {
  engine::LogCapture capture;
  const int id =
      engine::Debug::AddListener([](const engine::LogEntry&) { throw std::runtime_error("deaf"); });
  // An exception leaving Log would end the test here, with the listener still added.
  engine::Debug::Log("line");
  engine::Debug::RemoveListener(id);
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Exception, "log listener: deaf"));
}

}  // namespace

/*
 * Checks what the version window holds after progress, messages and clicks, and what the text
 * progress bar prints. The window's public fields are read directly after each call, so no engine
 * steps are needed. The bar is tested both through its formatting functions and by writing to a
 * temporary file that is read back.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "assets/TransferProgressBar.h"
#include "assets/ViewVersion.h"

namespace {

TEST(ViewVersion, ProgressShowsTheBarThePerCentAndTheTipForTheValue) {
  auto window = engine::GameObject::Create("ViewVersion")->AddComponent<ViewVersion>();
  struct Case {
    float value;
    std::size_t tip;
    const char* percent;
  };
  // The tips fit the value times ten, cut to a whole number and held at 6: 0.25 gives 2, 0.59
  // gives 5 and 1.0 gives 6. The per cent is cut as well, not rounded; as a float 0.59 lies just
  // below 0.59 and so shows 58%.
  const Case cases[] = {{0.0f, 0, "0%"},  {0.25f, 2, "25%"}, {0.5f, 5, "50%"},
                        {0.6f, 6, "60%"}, {1.0f, 6, "100%"}, {0.59f, 5, "58%"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    window->progressCallBack(c.value, "file.data", "Downloading ...", "12kb/s");
    EXPECT_EQ(window->m_ProcessValue, c.percent);
    EXPECT_EQ(window->m_SliderFilename, window->messageText[c.tip]);
    EXPECT_FLOAT_EQ(window->m_SliderSlider, c.value);
    EXPECT_FLOAT_EQ(window->m_ProcessSlider, c.value);
    EXPECT_EQ(window->m_ProcessDownloadSpeed, "12kb/s");
    EXPECT_EQ(window->m_SliderDownloadsize, "Downloading ...");
  }
}

// A new message replaces the text and the callback of the one before, so callbacks never queue up.
TEST(ViewVersion, TheMessageButtonRunsTheLastCallbackWithTheWindowsPart) {
  auto window = engine::GameObject::Create("ViewVersion")->AddComponent<ViewVersion>();
  EXPECT_EQ(ViewVersion::instance().Get(), window.Get());
  std::vector<std::pair<int, BundlePart>> calls;
  window->showMessage("first", "Retry", [&](BundlePart part) { calls.emplace_back(1, part); });
  window->showMessage("second", "Again", [&](BundlePart part) { calls.emplace_back(2, part); });
  EXPECT_TRUE(window->MessagePanel);
  EXPECT_EQ(window->m_message, "second");
  EXPECT_EQ(window->m_buttonText, "Again");
  // Sets the part that later callbacks receive and closes the open message without running its
  // callback; the calls list later holds only the third entry.
  window->initPart(BundlePart::BundlePart1);
  EXPECT_FALSE(window->MessagePanel);
  window->showMessage("third", "Retry", [&](BundlePart part) { calls.emplace_back(3, part); });
  window->onClickOk();
  EXPECT_FALSE(window->MessagePanel);
  EXPECT_EQ(calls, (std::vector<std::pair<int, BundlePart>>{{3, BundlePart::BundlePart1}}));

  window->showSlider(true);
  window->OnClickProcess();
  EXPECT_TRUE(window->SliderPanel);
  EXPECT_TRUE(window->ProcessContent);
  window->hidePanel();
  EXPECT_FALSE(window->SliderPanel || window->ProcessContent || window->ProcessTips || window->MessagePanel);
}

TEST(TransferProgressBar, TheLineShowsTheBarBytesSpeedAndFile) {
  EXPECT_EQ(
      TransferProgressBar::Line(0.5f, 1536 * 1024, 3 * 1024 * 1024, "340kb/s", "table/item.xml.data", 10),
      "[#####.....]  50%  1.5 MiB / 3.0 MiB  340kb/s  table/item.xml.data");
  // A value above 1 is held at a full bar and 100%. Line gives 512 bytes as 0.5 KiB, whereas Rate
  // keeps values this small in plain bytes.
  EXPECT_EQ(TransferProgressBar::Line(1.5f, 512, 512, "1M/s", "x", 4),
            "[####] 100%  0.5 KiB / 0.5 KiB  1M/s  x");
  EXPECT_EQ(TransferProgressBar::Rate(512), "512 B/s");
  EXPECT_EQ(TransferProgressBar::Rate(0), "0 B/s");
  EXPECT_EQ(TransferProgressBar::Rate(1536), "1.5 KiB/s");
  EXPECT_EQ(TransferProgressBar::Rate(3.5 * 1024 * 1024), "3.5 MiB/s");
}

TEST(TransferProgressBar, OffATerminalOneLinePerTenthThenTheCompleteLine) {
  // A temporary file is no terminal, so the bar prints whole lines rather than redrawing one.
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  {
    TransferProgressBar bar(out);
    bar.Begin();
    bar.Show(0.21f, 210, 1000, "a.data");
    bar.Show(0.25f, 250, 1000, "a.data");  // the same tenth: not printed again
    bar.Show(0.52f, 520, 1000, "b.data");
    bar.Finish();
  }
  // The stream is both written and read, and C requires a repositioning between the two. The bar
  // has already gone out of scope here.
  std::rewind(out);
  std::vector<std::string> lines;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, out)) lines.emplace_back(buffer);
  std::fclose(out);
  ASSERT_EQ(lines.size(), 3u);
  // Only the start is compared, because the speed that follows depends on timing. At 0.21 the bar
  // fills 5 of its 24 cells (5.04, cut), and 210 bytes round to 0.2 KiB.
  EXPECT_EQ(lines[0].rfind("[#####...................]  21%  0.2 KiB / 1.0 KiB  ", 0), 0u) << lines[0];
  EXPECT_NE(lines[1].find("52%"), std::string::npos) << lines[1];
  EXPECT_EQ(lines[2].rfind("[########################] 100%  1.0 KiB / 1.0 KiB  ", 0), 0u) << lines[2];
  EXPECT_NE(lines[2].find("B/s  done"), std::string::npos) << lines[2];
}

}  // namespace

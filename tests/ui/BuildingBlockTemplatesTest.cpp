/*
 * Spawns shared UI templates by name and checks that each yields the component asked for without
 * logging an error. ExpectSpawns does this for one name and type, while the scroll view is spawned
 * in the test itself because its parts are inspected afterwards. The log capture opens once the UI
 * root is up and is read last, so it covers the spawns and the one frame run after them.
 */
#include <gtest/gtest.h>

#include <string>

#include "UIFixture.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UpDownScrollView.h"
#include "player/SpeedUpByItem.h"
#include "ui/MultipleSelectBase.h"
#include "ui/ProgressBars.h"
#include "ui/StatisticsRows.h"
#include "ui/TsTools.h"

namespace {

class BuildingBlockTemplatesTest : public testing::Test, public uitest::UIRootFixture {};

template <class T>
void ExpectSpawns(const std::string& name) {
  SCOPED_TRACE(name);
  engine::Ref<T> made;
  // The result is checked straight after this call, so the callback has to run before SpawUI
  // returns.
  TsTools::SpawUI<T>(name, [&](const engine::Ref<T>& component) { made = component; });
  EXPECT_TRUE(made);
}

TEST_F(BuildingBlockTemplatesTest, EachCommonTemplateLoadsCleanWithItsComponent) {
  StartUIRoot();
  engine::LogCapture log;
  ExpectSpawns<ProgressCityItem>("ProgressCityItem");
  ExpectSpawns<ProgressCommonItem>("ProgressCommonItem");
  ExpectSpawns<ViewProgressSpeedUp>("ViewProgressSpeedUp");
  ExpectSpawns<MultipleSelectBase>("MultipleSelect");
  ExpectSpawns<SpeedUpByItem>("SpeedUpByItem");
  ExpectSpawns<StatisticsGridContent>("StatisticsGridContent");
  ExpectSpawns<StatisticsHeroContent>("StatisticsHeroContent");
  engine::Ref<widgets::UpDownScrollView> list;
  TsTools::SpawUI<widgets::UpDownScrollView>(
      "UpDownScrollView", [&](const engine::Ref<widgets::UpDownScrollView>& c) { list = c; });
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->CanDragToRefresh && list->CanDragToGetMore);
  ASSERT_TRUE(list->DragToRefresh);
  Frame();
  EXPECT_TRUE(list->DragToRefresh->refreshLabel && list->DragToRefresh->getMoreRotate);
  for (const auto& entry : log.Entries()) EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
}

}  // namespace

/*
 * Checks the two component look-ups of TsTools: one walks a path below a parent, the other reads
 * the object of the transform it is given. Both return an empty reference when they find nothing,
 * and what they log depends on the reason. The path look-up runs over a small tree with a
 * switched-off node in the middle.
 */
#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "ui/TsTools.h"

namespace {

using engine::LogLevel;

TEST(TsTools, FindChildComFindsTheComponentAtAPathAndReportsWhatIsWrong) {
  engine::Engine eng;
  auto root = engine::GameObject::Create("Dialog");
  auto bg = engine::GameObject::Create("BG");
  bg->transform().SetParent(&root->transform(), false);
  auto row = engine::GameObject::Create("Type0");
  row->transform().SetParent(&bg->transform(), false);
  row->SetActive(false);  // inactive children are found too
  auto button = engine::GameObject::Create("Btn_Sure");
  button->transform().SetParent(&row->transform(), false);
  auto added = button->AddComponent<widgets::UIButton>();

  struct Case {
    const engine::Transform* parent;
    const char* path;
    bool found;
    LogLevel level;    // of the one line expected
    const char* line;  // empty: nothing logged
  };
  // A path that leads nowhere is silent, a node without the component gives a warning and a null
  // parent gives an error. The level is not compared in the silent cases, so their Info is a
  // filler.
  const Case cases[] = {
      {&root->transform(), "BG/Type0/Btn_Sure", true, LogLevel::Info, ""},
      {&root->transform(), "BG/Type0/Btn_Gone", false, LogLevel::Info, ""},
      {&root->transform(), "BG/Type0", false, LogLevel::Warning,
       "child不包含要查找的组件UIButton节点-->BG/Type0"},
      {nullptr, "BG/Type0/Btn_Sure", false, LogLevel::Error,
       "该节点的父节点为空，无法查找组件-->BG/Type0/Btn_Sure"},
  };
  for (const auto& c : cases) {
    // A capture per case, so that the entry count covers this one call.
    engine::LogCapture log;
    auto found = TsTools::FindChildCom<widgets::UIButton>(c.parent, c.path);
    EXPECT_EQ(static_cast<bool>(found), c.found) << c.path;
    if (c.found) {
      EXPECT_EQ(found, added);
    }
    const auto entries = log.Entries();
    if (*c.line == 0) {
      EXPECT_TRUE(entries.empty()) << c.path;
    } else {
      ASSERT_EQ(entries.size(), 1u) << c.path;
      EXPECT_EQ(entries[0].level, c.level) << c.path;
      EXPECT_EQ(entries[0].message, c.line) << c.path;
    }
  }
}

TEST(TsTools, FindComponentReadsTheTransformsOwnObject) {
  engine::Engine eng;
  auto label = engine::GameObject::Create("Label");
  auto component = label->AddComponent<widgets::UILabel>();
  EXPECT_EQ(TsTools::FindComponent<widgets::UILabel>(&label->transform()), component);
  EXPECT_FALSE(TsTools::FindComponent<widgets::UIButton>(&label->transform()));

  engine::LogCapture log;
  EXPECT_FALSE(TsTools::FindComponent<widgets::UILabel>(nullptr));
  // There is no path to add here, so the message ends at the arrow.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "该节点的父节点为空，无法查找组件-->"));
}

}  // namespace

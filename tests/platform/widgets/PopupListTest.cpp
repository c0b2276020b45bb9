/*
 * A two-item popup list is opened with the touch driver, and the test checks when a row can be
 * chosen and which changes reach the label and the change list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using widgets::TouchDriver;
using widgets::UIPopupList;

TEST(PopupList, AClickOpensAChosenRowBecomesTheValueAndNotifiesOnce) {
  engine::Engine eng;
  auto object = GameObject::Create("List");
  auto labelObject = GameObject::Create("Label");
  labelObject->transform().SetParent(&object->transform());
  auto label = labelObject->AddComponent<widgets::UILabel>();
  auto list = object->AddComponent<UIPopupList>();
  list->textLabel = label;
  list->AddItem("简体中文");
  list->AddItem("English");
  std::vector<std::string> seen;
  // Reading the value through the static current() also checks that it is set while the handlers
  // run.
  const auto token = list->onChange.Add([&] { seen.push_back(UIPopupList::current()->value()); });

  EXPECT_FALSE(list->ChooseItem(1));  // closed: no row can be tapped
  EXPECT_TRUE(TouchDriver::Click(*object));
  EXPECT_TRUE(list->isOpen());
  EXPECT_FALSE(list->ChooseItem(2));  // no such row
  EXPECT_TRUE(list->ChooseItem(1));
  EXPECT_FALSE(list->isOpen());
  EXPECT_EQ(list->value(), "English");
  EXPECT_EQ(label->text(), "English");

  TouchDriver::Click(*object);
  list->ChooseItem(1);           // the same row again: no change, no notification
  list->Set("简体中文", false);  // set by code without notification
  EXPECT_EQ(label->text(), "简体中文");
  list->SetValue("English");
  // One entry for the chosen row and one for SetValue. The repeated row would have added another
  // English, and the silent Set a Chinese entry between them.
  EXPECT_EQ(seen, (std::vector<std::string>{"English", "English"}));
  list->onChange.Remove(token);
}

}  // namespace

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "ui/ChildrenNamed.h"

namespace {

using engine::GameObject;
using engine::Ref;

// A widget with the children "Icon", "Label", "Icon" (a second one), "Deep" holding "Inner", and
// "Off" switched off: each name is found where Transform::Find finds it.
TEST(ChildrenNamedTest, EachNameIsTheFirstDirectChildFindGivesAndNullWhereFindHasNone) {
  auto root = GameObject::Create("Widget");
  std::vector<Ref<GameObject>> children;
  for (const char* name : {"Icon", "Label", "Icon", "Deep", "Off"}) {
    children.push_back(GameObject::Create(name));
    children.back()->transform().SetParent(&root->transform(), false);
  }
  GameObject::Create("Inner")->transform().SetParent(&children[3]->transform(), false);
  children[4]->SetActive(false);

  struct Row {
    std::string_view name;
    engine::Transform* expected;
  };
  const std::vector<Row> rows{
      {"Icon", &children[0]->transform()},  // the first of two
      {"Label", &children[1]->transform()},
      {"Off", &children[4]->transform()},  // inactive ones too
      {"Inner", nullptr},                  // a grandchild is not a child
      {"icon", nullptr},                   // names match exactly
      {"Icom", nullptr},                   // as long as "Icon", unlike in its last byte
      {"Labe", nullptr},                   // as long as "Icon" and a prefix of "Label"
      {"Missing", nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name));
    EXPECT_EQ(ChildNamed(root->transform(), row.name), row.expected);
    EXPECT_EQ(root->transform().Find(row.name).Get(), row.expected);
  }

  // Several names in one walk, each as alone, in the order asked.
  const auto found = ChildrenNamed<3>(
      root->transform(), {std::string_view("Deep"), std::string_view("Missing"), std::string_view("Icon")});
  EXPECT_EQ(found[0], &children[3]->transform());
  EXPECT_EQ(found[1], nullptr);
  EXPECT_EQ(found[2], &children[0]->transform());
  EXPECT_EQ(ChildNamed(children[2]->transform(), "Icon"), nullptr);  // no children at all
}

}  // namespace

#include <gtest/gtest.h>

#include <string_view>

#include "platform/engine/Engine.h"
#include "ui/ChildNamed.h"

namespace {

// Each name answers the child Transform::Find answers for it: the first of two of one name, an
// inactive one, none for a grandchild's name, an empty name or a name no child has.
TEST(ChildNamed, AnswersTheChildFindAnswersForOneName) {
  engine::Engine eng;
  auto root = engine::GameObject::Create("View");
  for (const char* name : {"Icon", "Label", "Icon", "Hidden"}) {
    auto child = engine::GameObject::Create(name);
    child->transform().SetParent(&root->transform(), false);
    if (std::string_view(name) == "Hidden") child->SetActive(false);
  }
  auto grandchild = engine::GameObject::Create("Deep");
  grandchild->transform().SetParent(root->transform().GetChild(1).Get(), false);
  const engine::Transform& parent = root->transform();
  for (const char* name : {"Icon", "Label", "Hidden", "Deep", "", "Nothing", "icon"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ChildNamed(parent, name), parent.Find(name).Get());
  }
  EXPECT_EQ(ChildNamed(parent, "Icon"), parent.GetChild(0).Get());  // the first of the two
  EXPECT_EQ(ChildNamed(parent, "Deep"), nullptr);
  EXPECT_EQ(ChildNamed(grandchild->transform(), "Deep"), nullptr);  // no children at all
}

}  // namespace

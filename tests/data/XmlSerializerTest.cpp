/*
 * Saves structs as XML in a temporary folder, loads them back and compares the results, then
 * checks defaults and failures. A struct takes part by giving a root name and one XmlFields
 * function, which hands each element name and member to a visitor. Layout holds single values,
 * lists and nested Cells, so one round trip passes through all these kinds of field.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "data/XmlSerializer.h"
#include "tests/support/TempFolder.h"

namespace {

struct Cell {
  static constexpr const char* XmlRootName = "Cell";
  int x = 0;
  std::string label;
  // Self is deduced, so the same list of fields can serve a const object being saved and a mutable
  // one being filled.
  template <class Self, class Field>
  static void XmlFields(Self& self, Field&& field) {
    field("x", self.x);
    field("label", self.label);
  }
  bool operator==(const Cell&) const = default;
};

struct Layout {
  static constexpr const char* XmlRootName = "Layout";
  int width = 0;
  std::int64_t total = 0;
  float scale = 0;
  bool visible = false;
  std::string title;
  std::vector<int> rows;
  std::vector<std::string> names;
  Cell origin;
  std::vector<Cell> cells;
  // The default is not zero, so a load that cleared fields without an element would be noticed.
  int untouched = 42;
  template <class Self, class Field>
  static void XmlFields(Self& self, Field&& field) {
    field("width", self.width);
    field("total", self.total);
    field("scale", self.scale);
    field("visible", self.visible);
    field("title", self.title);
    field("rows", self.rows);
    field("names", self.names);
    field("origin", self.origin);
    field("cells", self.cells);
    field("untouched", self.untouched);
  }
  // Compares all members exactly, the float included. A member left out of XmlFields would break
  // the round trip as soon as the test gives it a value other than its default.
  bool operator==(const Layout&) const = default;
};

TEST(XmlSerializer, SavesAndLoadsBackEveryKindOfField) {
  testsupport::TempFolder folder;
  Layout layout;
  layout.width = -3;
  layout.total = 5000000000LL;
  // 0.1f widened to double is about 0.100000001, so the text 0.1 expected below shows a short form
  // that still reads back to the same float.
  layout.scale = 0.1f;
  layout.visible = true;
  layout.title = "a <b> & \"c\" 英雄";
  layout.rows = {1, 2, 3};
  // The empty name must still be written as an element, or the list would come back with one
  // entry.
  layout.names = {"", "n"};
  layout.origin = {7, "o"};
  layout.cells = {{1, "one"}, {2, "two"}};
  layout.untouched = std::numeric_limits<int>::min();
  // The test does not create sub, so saving has to.
  const std::string path = (folder.Path() / "sub/layout.xml").string();
  XmlSerializer::SaveToXml(path, &layout);

  const std::string text = folder.Read("sub/layout.xml");
  EXPECT_NE(text.find("<Layout>"), std::string::npos) << text;
  // List items are named after their type: int for numbers, and the struct's own root name for
  // cells.
  EXPECT_NE(text.find("<rows>\n    <int>1</int>"), std::string::npos) << text;
  EXPECT_NE(text.find("<cells>\n    <Cell>"), std::string::npos) << text;
  EXPECT_NE(text.find("<scale>0.1</scale>"), std::string::npos) << text;
  const auto loaded = XmlSerializer::LoadFromXml<Layout>(path);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(*loaded, layout);

  // The third argument replaces the root name. Loading is not told about it and must accept the
  // file all the same.
  XmlSerializer::SaveToXml(path, &layout, "Screen");
  EXPECT_NE(folder.Read("sub/layout.xml").find("<Screen>"), std::string::npos);
  EXPECT_EQ(XmlSerializer::LoadFromXml<Layout>(path), layout);
}

TEST(XmlSerializer, NothingToSaveAndNothingToLoad) {
  testsupport::TempFolder folder;
  const Layout layout;
  XmlSerializer::SaveToXml("", &layout);
  // The type is spelled out because nullptr gives nothing to deduce it from. A null object or an
  // empty path is passed over without an exception.
  XmlSerializer::SaveToXml<Layout>((folder.Path() / "null.xml").string(), nullptr);
  EXPECT_FALSE(folder.Exists("null.xml"));
  EXPECT_FALSE(XmlSerializer::LoadFromXml<Layout>((folder.Path() / "absent.xml").string()).has_value());
}

TEST(XmlSerializer, AbsentElementsKeepTheirDefaults) {
  testsupport::TempFolder folder;
  folder.Write("part.xml", "<Layout><width>5</width><cells><Cell><label>l</label></Cell></cells></Layout>");
  const auto loaded = XmlSerializer::LoadFromXml<Layout>((folder.Path() / "part.xml").string());
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->width, 5);
  EXPECT_EQ(loaded->untouched, 42);
  // The cell in the file has a label but no x, so x keeps its default of 0 inside a list item too.
  EXPECT_EQ(loaded->cells, (std::vector<Cell>{{0, "l"}}));
}

TEST(XmlSerializer, FailuresArePassedOn) {
  testsupport::TempFolder folder;
  // Broken XML is reported with the file's name, a bad value with its element and quoted text. In
  // a list that element is the item, here int, not rows.
  const struct {
    const char* content;
    const char* message;
  } cases[] = {
      {"<Layout><width>5", "layout.xml"},
      {"<Layout><width>five</width></Layout>", "<width> \"five\" is not an int"},
      {"<Layout><visible>yes</visible></Layout>", "<visible> \"yes\" is not a boolean"},
      {"<Layout><rows><int>1.5</int></rows></Layout>", "<int> \"1.5\" is not an int"},
  };
  for (const auto& c : cases) {
    folder.Write("layout.xml", c.content);
    try {
      XmlSerializer::LoadFromXml<Layout>((folder.Path() / "layout.xml").string());
      ADD_FAILURE() << c.content;
    } catch (const XmlSerializerException& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }

  // A plain file stands where the folder would have to be, so saving cannot succeed and must
  // throw.
  folder.Write("file", "");
  const Layout layout;
  EXPECT_THROW(XmlSerializer::SaveToXml((folder.Path() / "file/inside.xml").string(), &layout),
               XmlSerializerException);
}

}  // namespace

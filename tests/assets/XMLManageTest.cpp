/*
 * Checks the XML helpers on small in-memory documents: finding elements, reading attributes as
 * text, numbers or vectors, and saving. Missing nodes and attributes lead to empty or fallback
 * values rather than errors, so lookups can be chained without a test at each step.
 */
#include <gtest/gtest.h>

#include "assets/XMLManage.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(XMLManage, ElementsAreFoundInTheElementOrBelowAndListedByName) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<Index><File Name=\"a\"/><Dir><File Name=\"b\"/></Dir><Other/></Index>"));
  const auto root = doc.document_element();
  EXPECT_EQ(XMLManage::GetXElement(root, "Index"), root);
  // The b entry proves that the Dir element itself was returned, since a lookup from the root's
  // own File child would give a.
  EXPECT_STREQ(XMLManage::GetXElement(root, "Dir").child("File").attribute("Name").value(), "b");
  EXPECT_FALSE(XMLManage::GetXElement(root, "Missing"));
  EXPECT_FALSE(XMLManage::GetXElement(pugi::xml_node(), "File"));
  EXPECT_EQ(XMLManage::GetXElementList(root, "File").size(), 1u);  // children only
  // The star matches every child element whatever its name: File, Dir and Other, but not the File
  // inside Dir.
  EXPECT_EQ(XMLManage::GetXElementList(root, "*").size(), 3u);
  EXPECT_TRUE(XMLManage::GetXElementList(pugi::xml_node(), "*").empty());
}

// The fallback of -1 cannot be told from an attribute that really holds -1. Five billion fits a
// 64-bit integer but not an int, whose largest value is 2147483647.
TEST(XMLManage, AttributesReadAsTextOrNumbersWithMinusOneForWhatIsNoNumber) {
  pugi::xml_document doc;
  ASSERT_TRUE(
      doc.load_string("<F Size=\"4096\" Big=\"5000000000\" Rate=\" 2.5 \" Empty=\"\" Bad=\"12kb\" At=\"1, "
                      "2.5,-3\" Two=\"1,2\"/>"));
  const auto f = doc.document_element();
  EXPECT_EQ(XMLManage::GetXElementAttributeStr(f, "Size"), "4096");
  EXPECT_EQ(XMLManage::GetXElementAttributeStr(f, "Missing"), "");
  EXPECT_EQ(XMLManage::GetXElementAttributeStr(pugi::xml_node(), "Size"), "");
  EXPECT_FALSE(XMLManage::GetAttribute(f, "Missing"));
  EXPECT_EQ(XMLManage::GetXElementAttributeInt(f, "Size"), 4096);
  EXPECT_EQ(XMLManage::GetXElementAttributeLong(f, "Big"), 5000000000LL);
  EXPECT_EQ(XMLManage::GetXElementAttributeInt(f, "Big"), -1);  // out of range
  EXPECT_DOUBLE_EQ(XMLManage::GetXElementAttributeDouble(f, "Rate"), 2.5);
  EXPECT_FLOAT_EQ(XMLManage::GetXElementAttributeFloat(f, "Rate"), 2.5f);
  for (const char* name : {"Missing", "Empty", "Bad"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(XMLManage::GetXElementAttributeInt(f, name), -1);
    EXPECT_DOUBLE_EQ(XMLManage::GetXElementAttributeDouble(f, name), -1.0);
  }
  // Spaces around the numbers are accepted, but there must be three of them; otherwise the whole
  // vector is zero, with no partial result.
  EXPECT_EQ(XMLManage::GetXElementAttributeVector3(f, "At"), glm::vec3(1.0f, 2.5f, -3.0f));
  EXPECT_EQ(XMLManage::GetXElementAttributeVector3(f, "Two"), glm::vec3(0.0f));
  EXPECT_EQ(XMLManage::GetXElementAttributeVector3(f, "Bad"), glm::vec3(0.0f));
}

TEST(XMLManage, SavingAnElementReplacesTheFile) {
  testsupport::TempFolder folder;
  folder.Write("record.xml", "old and longer text");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string("<Files><File Name=\"a\"/></Files>"));
  ASSERT_TRUE(XMLManage::SaveXElementToFile((folder.Path() / "record.xml").string(), doc));
  // The exact match shows that nothing of the longer old text remains and that no XML declaration,
  // indentation or line break is added.
  EXPECT_EQ(folder.Read("record.xml"), "<Files><File Name=\"a\"/></Files>");
}

}  // namespace

/*
 * Checks how ParseTemplateDocument turns XML text into a tree of objects, components and
 * properties, and how it refuses text that breaks its rules. Nodes carry an offset into the parsed
 * text instead of a line, so the tests hand that same text to LineOfOffset to get a line back.
 * Accepted input is tested for its values, for views that outlast the source text and moves of the
 * document, and for large and mixed content. Refused input must give an empty result and fill the
 * TemplateError with a line and a message. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include "platform/engine/TemplateData.h"

namespace {

using engine::ParseTemplateDocument;
using engine::TemplateError;

TEST(TemplateData, ParsesObjectsTransformsComponentsAndDependencies) {
  const char* xml = R"(<Template>
  <Dependency asset="Image/Atlas.png"/>
  <GameObject name="Root" layer="5">
    <Transform position="1 2.5 -3" rotation="0, 90, 0" scale="2 2 2"/>
    <Component type="Label" text="Hello" size="20"/>
    <GameObject name="Child" active="false" tag="GameController">
      <GameObject name="Grandchild"/>
    </GameObject>
  </GameObject>
</Template>)";
  TemplateError error;
  auto document = ParseTemplateDocument(xml, &error);
  // ASSERT ends the test here on a refusal, since the lines below dereference the result; the
  // parser's own line and message are then printed.
  ASSERT_TRUE(document) << error.line << ": " << error.message;
  EXPECT_FALSE(document->isScene);
  EXPECT_EQ(document->dependencies, std::vector<std::string>{"Image/Atlas.png"});
  ASSERT_EQ(document->roots.size(), 1u);
  const auto& root = document->roots[0];
  EXPECT_EQ(root.name, "Root");
  EXPECT_EQ(root.layer, 5);
  EXPECT_EQ(root.position, glm::vec3(1.0f, 2.5f, -3.0f));
  // The rotation is written with commas and the position with spaces alone, so both ways of
  // separating three numbers are covered.
  EXPECT_EQ(root.eulerAngles, glm::vec3(0.0f, 90.0f, 0.0f));
  EXPECT_EQ(root.scale, glm::vec3(2.0f));
  ASSERT_EQ(root.components.size(), 1u);
  EXPECT_EQ(root.components[0].type, "Label");
  EXPECT_EQ(engine::LineOfOffset(xml, root.components[0].offset), 5);
  // An offset points at the element's name, one past its '<'. The trailing space in the expected
  // text shows that the whole name was matched.
  EXPECT_EQ(std::string_view(xml).substr(root.components[0].offset, 10), "Component ");
  EXPECT_EQ(std::string_view(xml).substr(root.offset, 11), "GameObject ");
  // The properties are copied into a vector so they can be compared as a whole: they keep the
  // written order, and the type attribute is not among them.
  EXPECT_EQ(std::vector<engine::TemplateProperty>(root.components[0].properties.begin(),
                                                  root.components[0].properties.end()),
            (std::vector<engine::TemplateProperty>{{"text", "Hello"}, {"size", "20"}}));
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_FALSE(root.children[0].active);
  EXPECT_EQ(root.children[0].tag, "GameController");
  EXPECT_TRUE(root.tag.empty());
  EXPECT_EQ(root.children[0].children[0].name, "Grandchild");
  // Grandchild has no Transform element, so its scale must default to one, not zero.
  EXPECT_EQ(root.children[0].children[0].scale, glm::vec3(1.0f));
  // The count covers all depths: Root, Child and Grandchild make 3, though there is one root.
  EXPECT_EQ(document->ObjectCount(), 3u);
}

TEST(TemplateData, ADocumentOwnsWhatItsNodesViewAcrossMoves) {
  // The escaped &amp; must be read as a plain &, so this value differs from the characters in the
  // source.
  std::string xml = R"(<Scene>
  <GameObject name="A"><Component type="Label" text="a &amp; b"/><GameObject name="A1"/></GameObject>
  <GameObject name="B"><Component type="Sprite" name="bg"/></GameObject>
</Scene>)";
  auto parsed = ParseTemplateDocument(xml);
  ASSERT_TRUE(parsed);
  // Overwriting with the same length needs no new buffer, so a view still pointing into the source
  // would now read x's and fail the comparisons below.
  xml.assign(xml.size(), 'x');  // the text parsed from is gone
  engine::TemplateDocument moved = std::move(*parsed);
  // Constructing by move and then assigning by move covers both operations; the nodes' views must
  // hold after each.
  engine::TemplateDocument document;
  document = std::move(moved);
  ASSERT_EQ(document.roots.size(), 2u);
  EXPECT_EQ(document.roots[0].name, "A");
  EXPECT_EQ(document.roots[0].components[0].type, "Label");
  EXPECT_EQ(document.roots[0].components[0].properties[0], (engine::TemplateProperty{"text", "a & b"}));
  EXPECT_EQ(document.roots[0].children[0].name, "A1");
  // On a Component, name is an ordinary property, unlike on a GameObject, where it fills the
  // node's own name.
  EXPECT_EQ(document.roots[1].components[0].properties[0], (engine::TemplateProperty{"name", "bg"}));
  EXPECT_EQ(document.ObjectCount(), 3u);
}

// Enough objects, components and properties to fill several of the document's chunks, with
// runs of every length up to eight (none included) ending past a chunk's end: every view and
// every line stays as written.
TEST(TemplateData, ManyRunsKeepTheirEntriesAndLines) {
  constexpr int kObjects = 150;
  std::string xml = "<Template>\n<GameObject name='Root'>\n";
  for (int i = 0; i < kObjects; ++i) {
    xml += "<GameObject name='n" + std::to_string(i) + "'>\n<Component type='T" + std::to_string(i) + "'";
    // Object i gets i % 9 properties, so the run lengths cycle from 0 to 8. Values are i * 10 + p:
    // object 13 has four, 130 to 133, which makes an entry taken from a neighbouring run show up.
    for (int p = 0; p < i % 9; ++p) xml += " p" + std::to_string(p) + "='" + std::to_string(i * 10 + p) + "'";
    xml += "/>\n<Component type='Empty'/>\n<GameObject name='c" + std::to_string(i) + "'/>\n</GameObject>\n";
  }
  xml += "</GameObject>\n</Template>\n";
  TemplateError error;
  auto document = ParseTemplateDocument(xml, &error);
  ASSERT_TRUE(document) << error.line << ": " << error.message;
  const auto& root = document->roots[0];
  ASSERT_EQ(root.children.size(), static_cast<std::size_t>(kObjects));
  for (int i = 0; i < kObjects; ++i) {
    const auto& node = root.children[static_cast<std::size_t>(i)];
    const int line = 3 + 5 * i;
    EXPECT_EQ(node.name, "n" + std::to_string(i));
    EXPECT_EQ(engine::LineOfOffset(xml, node.offset), line);
    EXPECT_EQ(xml.substr(node.offset, 17), "GameObject name='") << i;
    ASSERT_EQ(node.components.size(), 2u) << i;
    EXPECT_EQ(node.components[0].type, "T" + std::to_string(i));
    EXPECT_EQ(engine::LineOfOffset(xml, node.components[0].offset), line + 1);
    EXPECT_EQ(engine::LineOfOffset(xml, node.components[1].offset), line + 2);
    EXPECT_LT(node.components[0].offset, node.components[1].offset);
    ASSERT_EQ(node.components[0].properties.size(), static_cast<std::size_t>(i % 9)) << i;
    for (int p = 0; p < i % 9; ++p) {
      const auto& [key, value] = node.components[0].properties[static_cast<std::size_t>(p)];
      EXPECT_EQ(key, "p" + std::to_string(p));
      EXPECT_EQ(value, std::to_string(i * 10 + p));
    }
    EXPECT_EQ(node.components[1].type, "Empty");
    EXPECT_TRUE(node.components[1].properties.empty());
    ASSERT_EQ(node.children.size(), 1u);
    EXPECT_EQ(node.children[0].name, "c" + std::to_string(i));
    EXPECT_EQ(engine::LineOfOffset(xml, node.children[0].offset), line + 3);
  }
  // One Root plus 150 objects with one child each gives 301.
  EXPECT_EQ(document->ObjectCount(), static_cast<std::size_t>(1 + 2 * kObjects));
}

// Text, CDATA and comments between an object's elements are not elements: they are passed over
// wherever they stand, and the elements around them are read as written.
TEST(TemplateData, TextBetweenElementsIsPassedOver) {
  // The CDATA section holds text that looks like a GameObject. Reading it as an element would add
  // a child named "no" and raise the count from 2 to 3.
  const char* xml = R"(<Template><GameObject name="Root">text<![CDATA[<GameObject name="no"/>]]>
  <!-- a comment --><Transform position="1 2 3"/>more text<Component type="Label" text="a"/>
  <GameObject name="Child">inner</GameObject><![CDATA[]]>tail</GameObject></Template>)";
  TemplateError error;
  auto document = ParseTemplateDocument(xml, &error);
  ASSERT_TRUE(document) << error.line << ": " << error.message;
  const auto& root = document->roots[0];
  EXPECT_EQ(root.position, glm::vec3(1.0f, 2.0f, 3.0f));
  ASSERT_EQ(root.components.size(), 1u);
  EXPECT_EQ(root.components[0].type, "Label");
  ASSERT_EQ(root.children.size(), 1u);
  EXPECT_EQ(root.children[0].name, "Child");
  EXPECT_EQ(document->ObjectCount(), 2u);
}

TEST(TemplateData, SceneHoldsAnyNumberOfRoots) {
  auto document = ParseTemplateDocument("<Scene><GameObject name='A'/><GameObject name='B'/></Scene>");
  ASSERT_TRUE(document);
  EXPECT_TRUE(document->isScene);
  EXPECT_EQ(document->roots.size(), 2u);
  // A Scene may be empty, while an empty Template is refused in the table of broken documents
  // below.
  EXPECT_TRUE(ParseTemplateDocument("<Scene/>"));
}

TEST(TemplateData, BrokenDocumentsReportTheirLine) {
  struct Case {
    const char* xml;
    int line;
    // Part of the expected message, looked up with find, so the wording around it may change
    // without breaking the case.
    const char* message;
  };
  const Case cases[] = {
      {"<Template>\n<GameObject name='a'>\n</Template>", 3, "mismatch"},
      {"<Template>\n\n<GameObject/>\n</Template>", 3, "without a name"},
      {"<Template>\n<GameObject name='a' colour='red'/>\n</Template>", 2, "unknown attribute \"colour\""},
      {"<Template>\n<GameObject name='a' active='yes'/>\n</Template>", 2, "not true or false"},
      {"<Template>\n<GameObject name='a' layer='5x'/>\n</Template>", 2, "whole number"},
      {"<Template><GameObject name='a'>\n<Transform position='1 2'/></GameObject></Template>", 2,
       "three numbers"},
      {"<Template><GameObject name='a'>\n<Transform position='1 2 3 4'/></GameObject></Template>", 2,
       "three numbers"},
      {"<Template><GameObject name='a'>\n<Transform spin='1 2 3'/></GameObject></Template>", 2,
       "unknown attribute"},
      {"<Template><GameObject name='a'><Transform/>\n<Transform/></GameObject></Template>", 2,
       "second Transform"},
      {"<Template><GameObject name='a'>\n<Component text='x'/></GameObject></Template>", 2, "without a type"},
      {"<Template><GameObject name='a'>\n<Widget/></GameObject></Template>", 2, "unknown element <Widget>"},
      // names that begin or end like a known one are not it
      {"<Template><GameObject name='a'>\n<GameObjects/></GameObject></Template>", 2,
       "unknown element <GameObjects>"},
      {"<Template><GameObject name='a'>\n<Comp/></GameObject></Template>", 2, "unknown element <Comp>"},
      {"<Template><GameObject name='a'>\n<C/></GameObject></Template>", 2, "unknown element <C>"},
      // nor do names that differ from one only in their last byte, or in case
      {"<Template><GameObject name='a'>\n<Transforn/></GameObject></Template>", 2,
       "unknown element <Transforn>"},
      {"<Template><GameObject name='a'>\n<component type='x'/></GameObject></Template>", 2,
       "unknown element <component>"},
      {"<Template>\n<GameObject name='a' Name='b'/>\n</Template>", 2,
       "unknown attribute \"Name\" on GameObject"},
      {"<Template><GameObject name='a'>\n<Transform positiom='1 1 1'/></GameObject></Template>", 2,
       "unknown attribute \"positiom\" on Transform"},
      {"<Template>\n<GameObject names='a'/>\n</Template>", 2, "unknown attribute \"names\" on GameObject"},
      {"<Template>\n<GameObject name='a' nam='b'/>\n</Template>", 2,
       "unknown attribute \"nam\" on GameObject"},
      {"<Template><GameObject name='a'>\n<Transform scales='1 1 1'/></GameObject></Template>", 2,
       "unknown attribute \"scales\" on Transform"},
      {"<Template><GameObject name='a'>\n<Component typed='Label'/></GameObject></Template>", 2,
       "without a type"},
      {"<Template>\n<Dependency/>\n<GameObject name='a'/></Template>", 2, "without an asset"},
      {"<Template/>", 1, "holds one GameObject"},
      {"<Template><GameObject name='a'/>\n<GameObject name='b'/></Template>", 1, "holds one GameObject"},
      {"<Window/>", 1, "not <Template> or <Scene>"},
      {"", 1, "No document element"},
  };
  for (const auto& c : cases) {
    // A fresh error for each case keeps a line or message left by the previous one from satisfying
    // the checks.
    TemplateError error;
    EXPECT_FALSE(ParseTemplateDocument(c.xml, &error)) << c.xml;
    EXPECT_EQ(error.line, c.line) << c.xml << ": " << error.message;
    EXPECT_NE(error.message.find(c.message), std::string::npos) << c.xml << ": " << error.message;
  }
}

TEST(TemplateData, DeepNestingIsRefused) {
  std::string xml = "<Template>";
  // The tags are balanced and each object is named, so depth is what remains to refuse. The test
  // fixes no exact limit, just that 1000 levels exceed it.
  for (int i = 0; i < 1000; ++i) xml += "<GameObject name='n'>";
  for (int i = 0; i < 1000; ++i) xml += "</GameObject>";
  xml += "</Template>";
  TemplateError error;
  EXPECT_FALSE(ParseTemplateDocument(xml, &error));
  EXPECT_NE(error.message.find("nested deeper"), std::string::npos) << error.message;
}

}  // namespace

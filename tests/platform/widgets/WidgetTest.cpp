// Widgets, labels, panels, the UI root and camera, templates.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TemplateData.h"
#include "platform/widgets/Widgets.h"

namespace {

using engine::GameObject;
using widgets::UILabel;
using widgets::UIPanel;
using widgets::UISprite;
using widgets::UIWidget;

class WidgetTest : public testing::Test {
 protected:
  engine::Engine eng;
};

TEST(LabelText, MarkupStaysInTheTextAndLeavesThePrintedText) {
  struct Case {
    const char* text;
    const char* printed;
  };
  // A colour tag has six or eight hex digits in either case. "[ff00]" with four, the unknown "[x]"
  // and the unclosed "[-" are no tags and are printed as they stand.
  const Case cases[] = {
      {"[ff0000]no gold[-]", "no gold"},
      {"[FF0000FF]12[-]/[FFFFFFFF]40[-]", "12/40"},
      {"[b]bold[/b] [i]it[/i] [u]u[/u] [s]s[/s] [sub]1[/sub][sup]2[/sup] [c]c[/c]", "bold it u s 12 c"},
      {"[url=mail]link[/url]", "link"},
      {"[ff00]not a colour[x] [-", "[ff00]not a colour[x] [-"},
      {"数量 [00ff00]+5[-]", "数量 +5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UILabel::StripSymbols(c.text), c.printed);
  }
}

// Escaping writes each "[" as "[[]" and leaves the rest; appended in parts it gives the escape
// of the whole, after what the text held already; the escaped text prints as the plain one.
TEST(LabelText, EscapingWritesEachBracketSoThatTheTextPrintsAsItIs) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  // Only "[" is replaced; a "]" stays. "[b]" becomes "[[]b]", where "[[]" prints one "[" and "b]"
  // is then ordinary text, so no bold tag is left to strip.
  const Case cases[] = {
      {"", ""},
      {"plain", "plain"},
      {"[", "[[]"},
      {"[[", "[[][[]"},
      {"a[b]c", "a[[]b]c"},
      {"end[", "end[[]"},
      {"[ff0000]red[-]", "[[]ff0000]red[[]-]"},
      {"数量 [b]", "数量 [[]b]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UILabel::EscapeSymbols(c.text), c.escaped);
    EXPECT_EQ(UILabel::StripSymbols(UILabel::EscapeSymbols(c.text)), c.text);
    // The bracket already in the target stays single: AppendEscaped escapes what it adds, never
    // what it finds, so building a text in steps does not escape it twice.
    std::string appended = "kept[";
    UILabel::AppendEscaped(appended, c.text);
    EXPECT_EQ(appended, std::string("kept[") + c.escaped);
    const std::string_view whole = c.text;
    // Cuts at every byte, also right after a "[" and inside a multi-byte character, with an empty
    // part at either end. The parts join correctly only if each byte is escaped without regard to
    // its neighbours.
    for (std::size_t cut = 0; cut <= whole.size(); ++cut) {
      std::string parts;
      UILabel::AppendEscaped(parts, whole.substr(0, cut));
      UILabel::AppendEscaped(parts, whole.substr(cut));
      EXPECT_EQ(parts, c.escaped) << cut;
    }
  }
}

TEST_F(WidgetTest, LabelKeepsMarkupAndResizesByItsText) {
  auto go = GameObject::Create("Lab");
  auto label = go->AddComponent<UILabel>();
  label->SetText("[ff0000]abcd[-]");
  EXPECT_EQ(label->text(), "[ff0000]abcd[-]");
  EXPECT_EQ(label->printedText(), "abcd");
  // With encoding off the tags count as text and are printed. It is switched on again because the
  // widths below are those of the four printed letters.
  label->supportEncoding = false;
  EXPECT_EQ(label->printedText(), "[ff0000]abcd[-]");
  label->supportEncoding = true;

  label->SetFontSize(20);
  label->SetOverflowMethod(UILabel::Overflow::ResizeFreely);
  EXPECT_EQ(label->width(), 40);  // four narrow characters of half the size
  EXPECT_EQ(label->height(), 20);
  label->SetText("ab\n金币");
  // The widest line sets the width: "ab" takes 2 * 10 and "金币" 2 * 20, as a Chinese character is
  // as wide as the font size. Two lines of 20 give the height.
  EXPECT_EQ(label->width(), 40);
  EXPECT_EQ(label->height(), 40);

  // ResizeHeight keeps the width and lets only the height follow the text. The mode is changed
  // before the width is set, since under ResizeFreely the width comes from the text.
  label->SetOverflowMethod(UILabel::Overflow::ResizeHeight);
  label->SetWidth(30);
  label->SetText("abcdefgh");  // 80 wide: wraps into three lines of 30
  // A width of 30 holds three letters of 10, so the lines are "abc", "def" and "gh": 3 * 20 = 60.
  EXPECT_EQ(label->height(), 60);
}

TEST_F(WidgetTest, AlphaMultipliesDownAndVisibilityFollowsThePanelClip) {
  auto root = GameObject::Create("Panel");
  auto panel = root->AddComponent<UIPanel>();
  panel->SetClipping(UIPanel::Clipping::SoftClip);
  panel->SetBaseClipRegion({0.0f, 0.0f, 200.0f, 100.0f});
  auto row = GameObject::Create("Row");
  row->transform().SetParent(&root->transform());
  auto rowWidget = row->AddComponent<UIWidget>();
  auto icon = GameObject::Create("Icon");
  icon->transform().SetParent(&row->transform());
  auto sprite = icon->AddComponent<UISprite>();
  // 20 units square around its centre, so the icon reaches 10 units to each side of its position.
  // The cases below count on this.
  sprite->SetDimensions(20, 20);

  panel->SetAlpha(0.5f);
  rowWidget->SetAlpha(0.5f);
  sprite->SetAlpha(0.8f);
  // Panel, row and sprite multiply: 0.5 * 0.5 * 0.8 = 0.2. The sprite finds the panel two levels
  // up, through the row.
  EXPECT_FLOAT_EQ(sprite->finalAlpha(), 0.2f);
  EXPECT_EQ(sprite->panel(), panel.Get());

  struct Case {
    glm::vec3 position;
    glm::vec2 clipOffset;
    bool visible;
  };
  // The clip spans x -100 to 100 and y -50 to 50. At x 109 the icon's left edge is 99, still
  // inside; at 111 it is 101. At y -70 the icon spans -80 to -60, below the clip, until the offset
  // of -40 moves the clip to -90 to 10.
  const Case cases[] = {
      {{0, 0, 0}, {0, 0}, true},    {{109, 0, 0}, {0, 0}, true},    // overlaps the right edge by a pixel
      {{111, 0, 0}, {0, 0}, false},                                 // wholly outside
      {{0, -70, 0}, {0, 0}, false}, {{0, -70, 0}, {0, -40}, true},  // the clip region moved down to it
  };
  for (const auto& c : cases) {
    icon->transform().SetLocalPosition(c.position);
    panel->SetClipOffset(c.clipOffset);
    EXPECT_EQ(sprite->isVisible(), c.visible) << c.position.x << "," << c.position.y;
  }
  // Puts the icon back in the middle of the clip, so that only the alpha and then the inactive
  // object can hide it. The alpha returns to 1 before SetActive for the same reason.
  panel->SetClipOffset({0, 0});
  icon->transform().SetLocalPosition({0, 0, 0});
  sprite->SetAlpha(0.0f);
  EXPECT_FALSE(sprite->isVisible());
  sprite->SetAlpha(1.0f);
  icon->SetActive(false);
  EXPECT_FALSE(sprite->isVisible());
}

TEST_F(WidgetTest, RootScalesTheVirtualScreenAndCameraConvertsBothWays) {
  engine::Screen::SetResolution(2272, 1280);
  auto rootObject = GameObject::Create("UIRoot");
  auto root = rootObject->AddComponent<widgets::UIRoot>();
  auto cameraObject = GameObject::Create("Camera");
  cameraObject->transform().SetParent(&rootObject->transform(), false);
  auto camera = cameraObject->AddComponent<widgets::UICamera>();
  EXPECT_EQ(root->activeHeight(), 640);
  // The 640 units of the virtual height fill 2 world units. On 1280 pixels each UI unit covers two
  // pixels, hence the adjustment of 640 / 1280 = 0.5.
  EXPECT_FLOAT_EQ(rootObject->transform().localScale().y, 2.0f / 640.0f);
  EXPECT_FLOAT_EQ(root->pixelSizeAdjustment(), 0.5f);
  EXPECT_EQ(widgets::UICamera::first(), camera.Get());

  auto widget = GameObject::Create("W");
  widget->transform().SetParent(&rootObject->transform(), false);
  struct Case {
    glm::vec3 local;   // UI units below the root
    glm::vec2 screen;  // pixels
  };
  // Screen pixels start at the bottom left, with y upwards. Each point is the centre (1136, 640)
  // plus twice the local place: (284, -160) gives 1136 + 568 = 1704 and 640 - 320 = 320.
  const Case cases[] = {
      {{0, 0, 0}, {1136, 640}},
      {{568, 320, 0}, {2272, 1280}},
      {{-568, -320, 0}, {0, 0}},
      {{284, -160, 0}, {1704, 320}},
  };
  for (const auto& c : cases) {
    widget->transform().SetLocalPosition(c.local);
    const glm::vec3 screen = camera->WorldToScreenPoint(widget->transform().position());
    EXPECT_NEAR(screen.x, c.screen.x, 1e-3);
    EXPECT_NEAR(screen.y, c.screen.y, 1e-3);
    // The whole point goes back, z included, so the round trip is compared in three dimensions and
    // not only on the screen plane.
    const glm::vec3 back = camera->ScreenToWorldPoint(screen);
    EXPECT_NEAR(glm::distance(back, widget->transform().position()), 0.0f, 1e-5);
  }

  root->fitWidth = true;
  root->fitHeight = false;
  engine::Screen::SetResolution(1024, 768);  // a 4:3 screen: the whole width stays in view
  // On the first screen 2272 / 2 = 1136 units were visible across. To keep them on a 4:3 screen,
  // the height grows to 1136 * 768 / 1024 = 852. The value follows the new resolution without a
  // frame in between.
  EXPECT_EQ(root->activeHeight(), 852);
}

TEST_F(WidgetTest, CopiedSpritesShowTheirSourcesNamesAndAWriteChangesOnlyTheWrittenSprite) {
  // The values index the sprites array below, so their order has to match it.
  enum class Writer { Source, FirstCopy, SecondCopy };
  struct Case {
    Writer writer;
    bool atlas;  // writes the atlas, else the sprite's name
    std::string_view value;
  };
  // Both longer than a string holds in place.
  constexpr std::string_view kAtlas = "CityBuildingsAtlasOfTheHomeCity";
  constexpr std::string_view kSprite = "img_building_level_background";
  const Case cases[] = {
      {Writer::Source, true, "Common"},
      {Writer::FirstCopy, true, "AnotherAtlasNameLongerThanTheRoom"},
      {Writer::SecondCopy, false, "x"},
      {Writer::FirstCopy, false, ""},
      {Writer::Source, false, "img_building_level_background_two"},
      {Writer::SecondCopy, true, kAtlas},  // the same text: nothing changes
  };
  for (const auto& c : cases) {
    auto source = GameObject::Create("Icon");
    auto sprite = source->AddComponent<UISprite>();
    sprite->SetAtlas(kAtlas);
    sprite->SetSpriteName(kSprite);
    auto first = engine::Object::Instantiate(engine::Ref<GameObject>(source));
    // Copied from the first copy, not from the source, so that a name passed on twice is covered
    // too.
    auto second = engine::Object::Instantiate(first);
    // Plain pointers, valid as long as source, first and second hold their objects, which is to
    // the end of this round.
    UISprite* sprites[] = {sprite.Get(), first->GetComponent<UISprite>().Get(),
                           second->GetComponent<UISprite>().Get()};
    for (UISprite* s : sprites) {
      EXPECT_EQ(s->atlas(), kAtlas);
      EXPECT_EQ(s->spriteName(), kSprite);
    }
    UISprite* written = sprites[static_cast<int>(c.writer)];
    if (c.atlas) {
      written->SetAtlas(c.value);
    } else {
      written->SetSpriteName(c.value);
    }
    for (UISprite* s : sprites) {
      const bool isWritten = s == written;
      // The condition is (isWritten && c.atlas): the new value is expected only on the written
      // sprite and only in the written property. The other two sprites keep both names, whichever
      // of the three was written.
      EXPECT_EQ(s->atlas(), isWritten && c.atlas ? c.value : kAtlas) << c.value;
      EXPECT_EQ(s->spriteName(), isWritten && !c.atlas ? c.value : kSprite) << c.value;
    }
    // A second write changes the written sprite alone as well.
    written->SetSpriteName("last");
    EXPECT_EQ(written->spriteName(), "last");
    for (UISprite* s : sprites) {
      if (s != written) {
        EXPECT_EQ(s->spriteName(), kSprite) << c.value;
      }
    }
  }
}

TEST_F(WidgetTest, TemplatesSetWidgetPropertiesByName) {
  // The template names its component types as text, so they must be registered before it is built.
  widgets::RegisterTypes();
  // Opened before the template is parsed and built, so that a message logged on the way, such as
  // for a property not accepted, fails the check below.
  engine::LogCapture log;
  engine::TemplateError error;
  const auto document = engine::ParseTemplateDocument(R"(<Template>
  <GameObject name="ViewTips">
    <Component type="UIPanel" depth="12" clipping="SoftClip" baseClipRegion="0 0 400 300"/>
    <GameObject name="Lab_Tittle">
      <Component type="UILabel" text="[ff0000]Title[-]" fontSize="24" color="FF000080" pivot="Left" depth="3"/>
    </GameObject>
    <GameObject name="Btn_Sure">
      <Component type="UISprite" atlas="Common" spriteName="btn_yellow" spriteType="Filled" fillAmount="0.25"/>
      <Component type="UIButton" tweenTarget="." pressedSprite="btn_yellow_down"/>
    </GameObject>
  </GameObject>
</Template>)",
                                                      &error);
  // Stops the test here on a parse error, since the document is dereferenced next.
  ASSERT_TRUE(document) << error.message;
  auto templateObject = engine::BuildTemplateObject(*document);
  // The part after << is evaluated only if the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().message;
  // Everything below is read from the copy, so a property must survive both the building of the
  // template and the copying.
  auto copy = engine::Object::Instantiate(engine::Ref<GameObject>(templateObject));

  auto panel = copy->GetComponent<UIPanel>();
  EXPECT_EQ(panel->depth(), 12);
  EXPECT_EQ(panel->clipping(), UIPanel::Clipping::SoftClip);
  EXPECT_EQ(panel->baseClipRegion(), glm::vec4(0, 0, 400, 300));
  auto label = copy->transform().Find("Lab_Tittle")->GetComponent<UILabel>();
  EXPECT_EQ(label->printedText(), "Title");
  EXPECT_EQ(label->fontSize(), 24);
  EXPECT_EQ(label->pivot(), widgets::Pivot::Left);
  // The colour is written as RRGGBBAA: the last pair, 80 in hex, is 128 of 255.
  EXPECT_NEAR(label->color().a, 128.0f / 255.0f, 1e-6);
  auto btn = copy->transform().Find("Btn_Sure");
  auto sprite = btn->GetComponent<UISprite>();
  EXPECT_EQ(sprite->atlas(), "Common");
  EXPECT_EQ(sprite->type(), UISprite::Type::Filled);
  EXPECT_FLOAT_EQ(sprite->fillAmount(), 0.25f);
  // "." stands for the object that holds the component. In the copy it has to point at the copy's
  // own button, not at the one in the template.
  EXPECT_EQ(btn->GetComponent<widgets::UIButton>()->tweenTarget.Get(), &btn->gameObject());

  auto bad = GameObject::Create("Bad");
  auto made = engine::ComponentRegistry::Add(*bad, "UILabel");
  // A value that cannot be read gives false and not an exception: "Middle" is no pivot name and
  // "red" is not in the hex form.
  EXPECT_FALSE(engine::ComponentRegistry::SetProperty(*made, "UILabel", "pivot", "Middle"));
  EXPECT_FALSE(engine::ComponentRegistry::SetProperty(*made, "UILabel", "color", "red"));
}

}  // namespace

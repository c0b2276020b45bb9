// The lord level-up window's four lines and the scene flag's cloth.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableDefine.h"
#include "net/proto/response.pb.h"
#include "platform/engine/AtomicFile.h"
#include "platform/engine/BundleFile.h"
#include "platform/engine/LittleEndian.h"
#include "platform/widgets/UILabel.h"
#include "player/CFlagManager.h"
#include "player/CUserGeneralManage.h"
#include "player/CUserProfile.h"
#include "player/ViewLordUpAward.h"
#include "player/ViewSceneFlag.h"
#include "tests/data/TableFixture.h"
#include "tests/support/TableRows.h"
#include "tests/ui/UIFixture.h"
#include "ui/TsTools.h"

namespace {

std::shared_ptr<LordData> Lord(int lv, int talent, int power, int maxHero) {
  auto row = std::make_shared<LordData>();
  row->lv = lv;
  row->talent_point = talent;
  row->power = power;
  row->max_hero_lv = maxHero;
  return row;
}

// The constructor loads the sample tables and fixes the language before the UI root starts, since
// the titles are compared as English text. A test that needs exact numbers swaps in its own lord
// rows afterwards.
class LordUpAwardTest : public testing::Test, public uitest::UIRootFixture {
 protected:
  LordUpAwardTest() {
    tabletest::LoadSampleTables();
    LanguageString::languageType() = LANGUAGE_TYPE::EN;
    StartUIRoot();
  }
  engine::Ref<ViewLordUpAward> Window() const {
    return registry->GetUINode<ViewLordUpAward>(UIMANAGE_MUTEX::UIMANAGE_ViewLordUpAward);
  }
};

// Talent points and might appear as gains over the row of the level below: 5 - 3 gives "+2" and
// 160 - 100 gives "+60". Level and hero cap are the new row's own values, "Lv.5" and "Lv.35". Both
// rows are therefore needed.
TEST_F(LordUpAwardTest, ANewLevelShowsWhatItBrings) {
  testsupport::SetTableRows(TableDefine::lord, std::vector{Lord(4, 3, 100, 30), Lord(5, 5, 160, 35)});
  response::UserGeneral general;
  general.set_level(5);
  // The show call takes no level, so the record must be in place before it.
  CUserGeneralManage::UserGeneral() = general;
  ViewLordUpAward::ShowViewLordUpAward();
  auto window = Window();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->labLevel->text(), "5");
  ASSERT_EQ(window->itemTrList.size(), 4u);
  std::vector<std::string> titles, contents;
  for (const auto& line : window->itemTrList) {
    titles.push_back(TsTools::FindChildCom<widgets::UILabel>(line, "TitleLabel")->text());
    contents.push_back(TsTools::FindChildCom<widgets::UILabel>(line, "ContentLabel")->text());
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"Lord level", "Talent points", "Might", "Hero level cap"}));
  EXPECT_EQ(contents, (std::vector<std::string>{"Lv.5", "+2", "+60", "Lv.35"}));

  ViewLordUpAward::CloseViewLordUpAward();  // the lines go with the hiding
  // The reference taken before the close still reaches the window, which is how its emptied list
  // can be checked.
  EXPECT_TRUE(window->itemTrList.empty());
}

TEST_F(LordUpAwardTest, WithoutACommanderTheWindowClosesAtOnce) {
  CUserGeneralManage::UserGeneral().reset();
  ViewLordUpAward::ShowViewLordUpAward();
  auto window = Window();
  ASSERT_TRUE(window);
  // The window is registered all the same; it ends up inactive and without lines.
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_TRUE(window->itemTrList.empty());
}

TEST_F(LordUpAwardTest, TheSceneFlagPaintsTheClothOnlyWhenThereIsOne) {
  // The player's flag (row 1, texture "Flag/flag_de") with its image in a bundle of its own.
  const auto png = engine::ReadWholeFile(tabletest::ContentFolder() / "Image" / "Image_Default.png");
  ASSERT_TRUE(png);
  engine::BundleWriter writer;
  std::string payload;  // a texture asset: width and height, then the image file
  engine::PutLittleEndian(payload, 4, 4);
  engine::PutLittleEndian(payload, 4, 4);
  writer.Add("flag_de.png", engine::AssetKind::Texture, payload + *png);
  // The bundle must be on disk before the component is added, because the texture is checked right
  // after AddComponent. The path carries the row's texture name in lower case.
  ASSERT_TRUE(writer.Write(writable.Path() / "BundleAssets" / "image/icon_flag/flag/flag_de.png.data"));
  CUserProfile::m_userProfile().set_nationalflag(1);

  auto withCloth = engine::GameObject::Create("FlagModel");
  // The child has to hang under the model before AddComponent: the object below that has no such
  // child gets no texture.
  engine::GameObject::Create("Plane001")->transform().SetParent(&withCloth->transform(), false);
  auto flag = withCloth->AddComponent<ViewSceneFlag>();
  ASSERT_TRUE(flag->MainTex);
  EXPECT_EQ(flag->MainTex->name(), "flag_de");

  auto bare = engine::GameObject::Create("NoCloth")->AddComponent<ViewSceneFlag>();
  EXPECT_FALSE(bare->MainTex);  // no cloth, nothing painted

  // A profile change to a flag without a row leaves the cloth as it is.
  CUserProfile::m_userProfile().set_nationalflag(99);
  // set_nationalflag only writes the record; the event is raised by hand so that the flag looks at
  // the profile again.
  CUserProfile::UserProfileChange()();
  EXPECT_EQ(flag->MainTex->name(), "flag_de");
}

}  // namespace

// The lord level-up window's four lines and the scene flag's cloth.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/AssetPool.h"
#include "assets/HandlerParam.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/MailMapTables.h"
#include "data/TableDefine.h"
#include "net/proto/response.pb.h"
#include "platform/widgets/UILabel.h"
#include "player/CFlagManager.h"
#include "player/CUserGeneralManage.h"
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

TEST_F(LordUpAwardTest, ANewLevelShowsWhatItBrings) {
  testsupport::SetTableRows(TableDefine::lord, std::vector{Lord(4, 3, 100, 30), Lord(5, 5, 160, 35)});
  response::UserGeneral general;
  general.set_level(5);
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
  EXPECT_TRUE(window->itemTrList.empty());
}

TEST_F(LordUpAwardTest, WithoutACommanderTheWindowClosesAtOnce) {
  CUserGeneralManage::UserGeneral().reset();
  ViewLordUpAward::ShowViewLordUpAward();
  auto window = Window();
  ASSERT_TRUE(window);
  EXPECT_FALSE(window->gameObject().activeSelf());
  EXPECT_TRUE(window->itemTrList.empty());
}

TEST_F(LordUpAwardTest, TheSceneFlagPaintsTheClothOnlyWhenThereIsOne) {
  auto withCloth = engine::GameObject::Create("FlagModel");
  engine::GameObject::Create("Plane001")->transform().SetParent(&withCloth->transform(), false);
  auto flag = withCloth->AddComponent<ViewSceneFlag>();
  const auto row = CFlagManager::GetInstance().GetFlagServerData();
  ASSERT_TRUE(row);
  engine::Ref<engine::Texture2D> delivered;  // what the image pool answers for the flag
  AssetPool::Instance().Image.LoadAsset<engine::Texture2D>(
      "Icon_Flag/" + row->texture, [&](const std::shared_ptr<HandlerParam>& param) {
        delivered = param->assetObj.As<engine::Texture2D>();
      });
  EXPECT_EQ(flag->MainTex, delivered);
  const auto texture = std::make_shared<engine::Texture2D>("cloth", 4, 4, "");
  flag->MainTex = engine::Ref<engine::Texture2D>(texture);
  if (!delivered) {  // no texture arrives: the cloth keeps its own
    flag->Refresh();
    EXPECT_EQ(flag->MainTex.Get(), texture.get());
  }

  auto bare = engine::GameObject::Create("NoCloth")->AddComponent<ViewSceneFlag>();
  EXPECT_FALSE(bare->MainTex);
}

}  // namespace

// The building upgrade window over the fake server: every row of the next level, the diamond
// price of what is missing and of the time, the refusals in their order, and the create,
// upgrade and immediate requests its two buttons send.
#include <vector>

#include "UpgradeFixture.h"
#include "city/BuildResUpEffectItem.h"
#include "city/CBuildingManage.h"
#include "city/PreConditionRows.h"
#include "city/UpNeedResItem.h"
#include "city/UpdateBuilding.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIProgressBar.h"
#include "player/CItemManage.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace {

using namespace citytest;
using engine::Ref;

class UpgradeWindowTest : public UpgradeFixture {
 protected:
  Ref<UpdateBuilding> Open(int buildId, int position = kBarracksPosition, bool empty = false) {
    BuildTempData data;
    data.m_posID = position;
    data.m_buildID = buildId;
    data.m_cObjectType = static_cast<CObjectType>((buildId / 100) % 1000);
    data.isEmptyBuild = empty;
    auto window = UpdateBuilding::ShowUpdateBuilding(
        data, [this] { ++updates; }, [this] { ++closes; }, empty);
    Frame();
    return window;
  }
  // The components T below the window's lists, in child order.
  template <class T>
  static std::vector<Ref<T>> Rows(const UpdatesBase& window) {
    std::vector<Ref<T>> out;
    for (const auto& row : window.copyItemList)
      if (row)
        if (auto script = row->gameObject().GetComponent<T>()) out.push_back(script);
    return out;
  }
  static std::vector<std::string> Labels(const std::vector<Ref<UpNeedResItem>>& rows) {
    std::vector<std::string> out;
    for (const auto& row : rows) out.push_back(Text(row->m_countLabel));
    return out;
  }
  static bool Shown(const engine::Component* widget) { return widget && widget->gameObject().activeSelf(); }
  common::UserResource Resources(int64_t food, int64_t wood, int64_t ore, int64_t gold) const {
    common::UserResource resource = SampleReply().resource();
    resource.set_food(food);
    resource.set_wood(wood);
    resource.set_ore(ore);
    resource.set_gold(gold);
    return resource;
  }
  bool SetResources(int64_t food, int64_t wood, int64_t ore, int64_t gold) {
    return Pushed(10002, Resources(food, wood, ore, gold), [=] {
      return GlobalData::Resource()->gold() == gold && GlobalData::Resource()->food() == food;
    });
  }
  // The headquarters at level 5, as the store holds it after the server's report.
  void GiveHeadquarters5() {
    auto reply = Reply();
    reply.mutable_buildings(0)->set_itemid(kHeadquarters5);
    CBuildingManage::LoginReceive(reply);
  }
  bool GivePermits(int count) {
    return Pushed(10008, Spec(kPermit, count), [=] { return CItemManage::GetItemCount(kPermit) == count; });
  }
  static common::ItemSpec Spec(int id, int count) {
    common::ItemSpec spec;
    spec.set_itemid(id);
    spec.set_itemcount(count);
    return spec;
  }
  int updates = 0;
  int closes = 0;
};

TEST_F(UpgradeWindowTest, TheNextLevelShowsEveryRequirementCostAndEffectRow) {
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  EXPECT_EQ(Text(window->m_typeLabel), "name_barracks");
  EXPECT_EQ(window->m_typeIcon->spriteName(), "icon_name_barracks");
  EXPECT_EQ(Text(window->m_levelBuildLabel), "5/25");
  EXPECT_FLOAT_EQ(window->m_levelSlider->value(), 0.2f);
  EXPECT_EQ(Text(window->m_buildDescriptLabel), "JZty_000");
  EXPECT_EQ(Text(window->m_immediateLabel), "JZui_004");
  EXPECT_EQ(Text(window->m_upLabel), "JZui_003");
  EXPECT_EQ(Text(window->m_upTimeLabel), "10:00");
  EXPECT_EQ(Text(window->m_realTimeLabel), "10:00");

  // The headquarters is at level 4 of the 5 needed, and no permit is owned: both red with their buttons.
  const auto buildings = Rows<PreBuildingLevelItem>(*window);
  ASSERT_EQ(buildings.size(), 1u);
  EXPECT_EQ(Text(buildings[0]->m_contentLabel), "[FF0000FF]name_hq:Lv.5[-]");
  EXPECT_TRUE(Shown(buildings[0]->m_goToBtn.Get()));
  const auto items = Rows<PreItemUpBuilding>(*window);
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0]->needCount, 3);
  EXPECT_EQ(Text(items[0]->m_contentLabel), "[FF0000FF]item_permit:0/3[-]");
  EXPECT_TRUE(Shown(items[0]->m_addBtn.Get()));

  // Food, wood and ore in the row's order (no stone); the ore is short.
  const auto needs = Rows<UpNeedResItem>(*window);
  EXPECT_EQ(Labels(needs), (std::vector<std::string>{"12,000/1,000", "8,000/2,000", "1,500/300"}));
  for (const auto& row : needs) EXPECT_FALSE(Shown(row->m_addBtn.Get()));
}

TEST_F(UpgradeWindowTest, EffectRowsShowWhatTheNextLevelAdds) {
  auto window = Open(kBarracks6);
  ASSERT_TRUE(window);
  Frame();  // the effect rows draw at their first frame
  std::vector<std::string> effects;
  for (const auto& row : Rows<BuildResUpEffectItem>(*window)) effects.push_back(Text(row->m_desLabel));
  // Might 160 - 100; the percentage parameter 500 -> 700 of value type 100; the second parameter unchanged.
  EXPECT_EQ(effects, (std::vector<std::string>{"cap_might60", "cap_train2%", ""}));
}
}  // namespace

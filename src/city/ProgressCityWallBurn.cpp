/*
 * Keeps the burning bar in step with the wall and offers the item that puts the fire out. Update
 * polls the wall state and redraws the countdown, while a click on the button found in Awake leads
 * to a confirm window whose two callbacks send the use request.
 */
#include "city/ProgressCityWallBurn.h"

#include <cstdint>

#include "city/CUserWallManage.h"
#include "core/StringUtils.h"
#include "core/TimeUtil.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/TableTool.h"
#include "net/proto/common.pb.h"
#include "player/CItemManage.h"
#include "player/ViewUseItemOption.h"
#include "ui/TsTools.h"

void ProgressCityWallBurn::Awake() {
  tr = engine::Ref<engine::Transform>(&transform());
  m_itemProcessSlider = TsTools::FindChildCom<widgets::UIProgressBar>(&transform(), "ProcessSlider");
  m_time_Label = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Time_Label");
  m_content_Label = TsTools::FindChildCom<widgets::UILabel>(&transform(), "Content_Label");
  m_outFireBtn = TsTools::FindChildCom<widgets::UIButton>(&transform(), "OutfireBtn");
  if (m_outFireBtn) m_outFireBtn->onClick.Add(this, &ProgressCityWallBurn::OutFireOnClick);
}

void ProgressCityWallBurn::Update() {
  // IsFire has to come first: besides the yes or no, it refreshes fireTime, which the label below
  // shows cut down to whole seconds, so 59.9 reads as 59.
  const bool burning = CUserWallManage::IsFire(fireTime);
  if (gameObject().activeSelf() != burning) gameObject().SetActive(burning);
  if (burning && m_time_Label) m_time_Label->SetText(TimeTransition::GetTime(static_cast<int64_t>(fireTime)));
}

void ProgressCityWallBurn::OutFireOnClick() {
  const auto item = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, kOutFireItem);
  if (!item) return;
  // A missing shop row is tolerated and gives price 0, unlike the client row above, without which
  // nothing opens.
  const auto shop = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, kOutFireItem);
  common::ItemSpec spec;
  spec.set_itemid(kOutFireItem);
  spec.set_itemcount(1);
  // Both callbacks copy spec because they may run after this method has returned; they differ only
  // in the flag, false for an item already owned and true for buying one first.
  ViewUseItemOption::ShowSureOption(
      item, CItemManage::GetItemCount(kOutFireItem), shop ? shop->price_shop : 0,
      [spec] { CItemManage::SendUseItem(spec, false); }, [spec] { CItemManage::SendUseItem(spec, true); },
      StringUtils::Format(LanguageString::GetLang(item->description), item->text_para1),
      LanguageString::GetLang("BB_ui_002"));
}

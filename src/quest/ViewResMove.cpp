/*
 * Turns one award into flying icons. ShowRes raises the target query, and for a target handed to
 * its callback it clones a template under "Parent", sets the sprites and passes the clone to Fly,
 * which attaches the movement. Awake has to run first, because it finds the templates that ShowRes
 * clones.
 */
#include "quest/ViewResMove.h"

#include "core/GlobalData.h"
#include "data/ItemTables.h"
#include "data/TableTool.h"
#include "player/ResourceItemMove.h"
#include "quest/ActivityWidgets.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"

namespace {
// By AwardType value: WOOD, STONE, ORE, FOOD, SILVER, GOLD, EXP, POWER, ENERGY, ITEM, NONE.
const std::array<std::string, 11> iconArr = {
    "mutou", "shitou", "tiekuang", "liangshi", "chaopiao", "zuanshi", "jingyan", "pow_icon", "tili", "", ""};
}  // namespace

void ViewResMove::ShowViewResMove() {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  auto ui = UIManager::Instance();
  auto window = registry->ShowUINodes<ViewResMove>(UIMANAGE_MUTEX::UIMANAGE_ViewResMove,
                                                   ui ? ui->CenterAnchor() : nullptr, 5.0f);
  if (window) Instance() = window;
}

const std::string& ViewResMove::IconOf(AwardType awardType) {
  const auto index = static_cast<std::size_t>(awardType);
  // The cast to size_t makes a negative value huge, so it also gets the last, empty entry, for
  // which ShowRes makes no icon.
  return index < iconArr.size() ? iconArr[index] : iconArr.back();
}

void ViewResMove::Awake() {
  Instance() = engine::Ref<ViewResMove>(this);
  m_parent = transform().Find("Parent");
  m_resource = transform().Find("Resource");
  m_item = transform().Find("Item");
  // The templates stay hidden; Fly switches a clone on once it is set up.
  if (m_resource) m_resource->gameObject().SetActive(false);
  if (m_item) m_item->gameObject().SetActive(false);
}

void ViewResMove::OnDestroy() {
  // A newer window may already be in Instance, and the end of an older one must not clear it.
  if (Instance().Get() == this) Instance() = nullptr;
}

void ViewResMove::ShowRes(AwardType awardType, engine::Transform* from, int itemID) {
  if (GetAwardResTarget().Count() == 0) return;
  // The callback captures the locals of ShowRes by reference, so a listener must call it during
  // Invoke and never keep it for later.
  GetAwardResTarget().Invoke(awardType, [&](engine::Transform& to) {
    if (awardType == AwardType::ITEM) {
      const auto row = TableTool<ItemClientData>::GetTableDataRow(TableType::ItemClientData, itemID);
      if (!row || !m_item) return;
      auto icon = GlobalData::CloneItem(m_parent.Get(), m_item.Get());
      if (!icon) return;
      activitywidgets::SetSprite(icon.Get(), "Icon", row->icon);
      activitywidgets::SetSprite(icon.Get(), "Quality", std::to_string(row->quality));
      // Quality 3 gives the sprites "3" and "3_bg".
      activitywidgets::SetSprite(icon.Get(), "Bg", std::to_string(row->quality) + "_bg");
      Fly(icon.Get(), awardType, from, to);
      return;
    }
    const std::string& sprite = IconOf(awardType);
    if (sprite.empty() || !m_resource) return;
    auto icon = GlobalData::CloneItem(m_parent.Get(), m_resource.Get());
    if (!icon) return;
    activitywidgets::SetSprite(icon.Get(), "Icon", sprite);
    Fly(icon.Get(), awardType, from, to);
  });
}

void ViewResMove::Fly(engine::Transform* icon, AwardType awardType, engine::Transform* from,
                      engine::Transform& to) {
  auto move = icon->gameObject().GetComponent<ResourceItemMove>();
  if (!move) move = icon->gameObject().AddComponent<ResourceItemMove>();
  // The end points are set before the icon is activated, so it never shows without them.
  move->Set(awardType, from, &to);
  icon->gameObject().SetActive(true);
}

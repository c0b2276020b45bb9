/*
 * Runs the foundry step as one coroutine that presses the game's own windows and prints what they
 * hold afterwards. Run takes the catalogue, two forgings, the ark, a dismantling and the Up mode
 * in that order, and the later parts work on the equipment that the earlier ones left in the
 * store. Frame waits give a window time to appear, and condition waits hold until the store or a
 * node has changed. Where a window that the next part needs is not found, Run mostly ends early
 * with co_return.
 */
#include "FoundryDemo.h"

#include <cstdio>
#include <string>

#include "DemoSteps.h"
#include "city/BuildTile.h"
#include "city/CBuilding.h"
#include "city/CBuildingManage.h"
#include "city/CSLGObject.h"
#include "data/EquipmentTables.h"
#include "data/TableTool.h"
#include "hero/CUserEquipmentManager.h"
#include "hero/ViewEquipBase.h"
#include "hero/ViewEquipmentCollectArk.h"
#include "hero/ViewEquipmentDetails.h"
#include "hero/ViewEquipmentFilter.h"
#include "hero/ViewEquipmentPreview.h"
#include "hero/ViewForging.h"
#include "hero/ViewFoundryEquipment.h"
#include "platform/engine/Task.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UIToggle.h"
#include "ui/UINodeManager.h"
#include "ui/ViewSureOption.h"

namespace app {
namespace {

// The argument for SearchBuilding; the building found there must also have a scene object, or the
// step ends with a message.
constexpr int kFoundryPosition = 6;
constexpr int kHelmetType = 51;     // the type tab of part 1
constexpr int kAttack = 101;        // the condition: pieces with an attack effect
constexpr int kAtOnceRow = 120001;  // leather greaves: one leather
constexpr int kQueuedRow = 110002;  // steel helmet: needs an iron helmet, no materials

// Makes no check of whether the window is active, unlike ShownWindow in DemoWindows.h, so a caller
// that needs a visible window tests it itself, as the Up mode part of Run does. Without a registry
// the result is empty.
template <class T>
engine::Ref<T> Window(UIMANAGE_MUTEX id) {
  auto registry = UINodeManager::Instance();
  return registry ? registry->GetUINode<T>(id) : engine::Ref<T>();
}

// False for a missing node as well as for one that is switched off, itself or through a parent.
bool Visible(const engine::Transform& root, std::string_view path) {
  auto node = root.Find(path);
  return node && node->gameObject().activeInHierarchy();
}

// Lists the cards in the order of the table's children. A card marked as destroyed can still be a
// child of the table, so it is passed over, as is one without data. A card with id 110002 and lord
// level 5 prints as "110002 (lord level 5)".
std::string Cards(const EquipmentPreviewBase& view) {
  std::string out;
  const engine::Transform& table = view._tabEquips->transform();
  for (int i = 0; i < table.childCount(); ++i) {
    auto card = table.GetChild(i)->gameObject().GetComponent<ViewEquipBase_DuanzaoPreview>();
    if (card && !card->IsDestroyed() && card->_data)
      out += (out.empty() ? "" : ", ") + std::to_string(card->_data->id) + " (lord level " +
             std::to_string(card->_data->lord_level) + ")";
  }
  return out.empty() ? std::string("none") : out;
}

// Writes each piece as its own id and then its item id, so that two pieces of the same item stay
// apart: piece 7 of item 120001 prints as "7:120001".
std::string Store() {
  std::string out;
  for (const EquipMentCell* cell : CUserEquipmentManager::GetAllEquip())
    out += (out.empty() ? "" : ", ") + std::to_string(cell->EquipID()) + ":" + std::to_string(cell->ItemID());
  return out.empty() ? std::string("none") : out;
}

// Calls the button's handler directly. A missing child or button is passed over in silence, and
// the caller learns of it only when the window it then looks up is not there.
void PressEntry(const engine::Transform& window, const char* name) {
  if (auto node = window.Find(name))
    if (auto button = node->gameObject().GetComponent<widgets::UIButton>()) button->OnClick();
}

class FoundryDemo : public engine::Behaviour {
 protected:
  void Start() override { RunStep(*this, EmDemoStep::Foundry, Run()); }

 private:
  engine::Task Run() {
    PrintStepHeading(EmDemoStep::Foundry);
    const CBuilding* building = CBuildingManage::SearchBuilding(kFoundryPosition);
    CSLGObject* object = building ? building->GetCSLGObject() : nullptr;
    // Looked up with find, so that a type without an action adds no entry to the map; the test
    // against end() below must come before detail->second is read.
    const auto detail = BuildTile::DetailActions().find(CObjectType_ForgingPlant);
    if (!object || detail == BuildTile::DetailActions().end()) {
      PrintLine("foundry: no foundry in the city");
      co_return;
    }
    // Opens the foundry through the city's own detail action for this building type, which takes
    // the building's scene object. The window is looked up one frame later.
    detail->second(object);
    co_await engine::WaitForNextFrame{};
    auto foundry = Window<ViewForging>(UIMANAGE_MUTEX::UIMANAGE_ShowViewForging);
    if (!foundry) co_return;
    PrintLine("foundry open: \"" + foundry->m_tipsLabel->text() + "\"; equipment " + Store() + "; space " +
              std::to_string(CUserEquipmentManager::EquipSpace()));

    // The catalogue by part: a type, which also chooses gold, then a condition.
    PressEntry(foundry->transform(), "Btn_Catalogue");
    co_await engine::WaitForNextFrame{};
    auto catalogue = Window<ViewEquipmentPreviewAll>(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentPreviewAll);
    if (!catalogue) co_return;
    // One more frame after the window was found, before its tips label is read.
    co_await engine::WaitForNextFrame{};
    PrintLine("catalogue by part: \"" + catalogue->_labNoTypeTips->text() + "\"");
    // The tab is found by its TabType and not by its index, so the order of the tabs under _tsType
    // does not matter. Children without a toggle are skipped.
    for (int i = 0; i < catalogue->_tsType->childCount(); ++i)
      if (auto tab = catalogue->_tsType->GetChild(i)->gameObject().GetComponent<widgets::UIToggle>())
        if (tab->TabType == kHelmetType) tab->Set(true);
    co_await engine::WaitForNextFrame{};
    PrintLine("catalogue: helmets in quality tab " + std::to_string(catalogue->_curQuality) + ": " +
              Cards(*catalogue));
    catalogue->ConditionOnClick();
    // The dialog gets two frames to appear. If it is not there, the block below is skipped and the
    // next line prints the catalogue without a new condition.
    co_await engine::WaitForNextFrame{};
    co_await engine::WaitForNextFrame{};
    if (auto dialog = Window<ViewEquipmentFilter>(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentFilter)) {
      const engine::Transform& grid = dialog->_grid->transform();
      for (int i = 0; i < grid.childCount(); ++i) {
        auto entry = grid.GetChild(i)->gameObject().GetComponent<ViewFilterItem>();
        if (entry && entry->FilterId == kAttack) entry->_togItem->Set(true);
      }
      // Confirms only after the loop has ticked the attack entry, so the dialog closes with that
      // choice made.
      dialog->SureOnClick();
    }
    co_await engine::WaitForNextFrame{};
    PrintLine("catalogue: condition \"" + catalogue->_labCondition->text() + "\": " + Cards(*catalogue));
    ViewEquipmentPreviewAll::CloseView();

    // One piece forged at once, one in the equipment queue.
    auto forge = ViewFoundryEquipment::ShowViewFoundryEquipment(
        TableTool<EquipmentData>::GetTableDataRow(TableType::EquipMentData, kAtOnceRow), ForgeType::Forge);
    if (!forge) co_return;
    // Counted before the press, because the wait below ends when the store holds more pieces than
    // this: with 3 pieces before, it ends at 4. The wait's lambda may refer to this local, since a
    // coroutine keeps its locals while it is suspended.
    const std::size_t before = CUserEquipmentManager::GetAllEquip().size();
    PrintLine("forge window: row " + std::to_string(kAtOnceRow) + ", silver " + forge->m_goldLabel->text() +
              ", time " + forge->m_timeLabel->text() + "; at once for " + forge->m_costLabel->text() +
              " diamonds (command 401)");
    forge->ImmediatelyOnClick();
    co_await engine::WaitUntil{[&] { return CUserEquipmentManager::GetAllEquip().size() > before; }};
    PrintLine("forged at once: equipment " + Store());
    // The same variable now takes the window for the second row, so the waits below follow this
    // window and not the one of the first forging.
    forge = ViewFoundryEquipment::ShowViewFoundryEquipment(
        TableTool<EquipmentData>::GetTableDataRow(TableType::EquipMentData, kQueuedRow), ForgeType::Forge);
    PrintLine("forge window: row " + std::to_string(kQueuedRow) + ", prerequisite " +
              forge->m_preCountLabel->text() + "; in the equipment queue (command 401)");
    forge->FoundryOnClick();
    // A window that has gone also ends the wait, since Visible could not be asked about its nodes;
    // the test after the wait then leaves the coroutine.
    co_await engine::WaitUntil{[&] { return !forge || Visible(forge->transform(), "ProgressCommonItem"); }};
    if (!forge) co_return;
    PrintLine("forging in the queue: bar shown, forge buttons " +
              std::string(Visible(forge->transform(), "Forging") ? "shown" : "hidden") + "; equipment " +
              Store());
    // Comes after the wait for the bar on purpose. The forge buttons may still be shown right
    // after the press, and this wait alone could then end before the job had begun.
    co_await engine::WaitUntil{[&] { return !forge || Visible(forge->transform(), "Forging"); }};
    if (!forge) co_return;
    // Asks for the button itself, because the "Forging" node can be shown while a child of it is
    // hidden.
    PrintLine("the job ended: forge buttons " +
              std::string(Visible(forge->transform(), "Forging/FoundryBtn") ? "back" : "still hidden"));
    ViewFoundryEquipment::CloseViewFoundryEquipment();

    // The ark, a piece's detail, and its dismantling.
    PressEntry(foundry->transform(), "Btn_CollectArk");
    co_await engine::WaitForNextFrame{};
    auto ark = Window<ViewEquipmentCollectArk>(UIMANAGE_MUTEX::UIMANAGE_ViewEquipmentCollectArk);
    if (!ark) co_return;
    // The equipment page is the first entry of the ark's panel list; the slots and the two pieces
    // picked below come from its cell list.
    auto page = ark->m_typePanelList[0]->gameObject().GetComponent<CollectArkEquipment>();
    std::string slots;
    for (const EquipMentCell* cell : page->m_equipmentCellList) slots += " " + std::to_string(cell->ItemID());
    // One entry of m_cacheTrList is the lock row and is taken off the count: 6 entries print as 5
    // rows of 4, which fits a space of 20.
    PrintLine("collection ark: " + std::to_string(page->m_cacheTrList.size() - 1) + " rows of 4 for space " +
              std::to_string(CUserEquipmentManager::EquipSpace()) + ", pieces by item id:" + slots +
              ", then the lock row");
    // Takes the last piece of the page, or null on an empty page, which ends the step before
    // anything is dismantled.
    EquipMentCell* dismantled =
        page->m_equipmentCellList.empty() ? nullptr : page->m_equipmentCellList.back();
    if (!dismantled) co_return;
    // Copied as a number because the piece leaves the store when it is dismantled. The wait below
    // asks for the id, and the pointer is not used after that.
    const int dismantledId = dismantled->EquipID();
    auto details = ViewEquipmentDetails::ShowViewEquipmentInlay(dismantled);
    co_await engine::WaitForNextFrame{};
    PrintLine("equipment detail: piece " + std::to_string(dismantledId) + ", " +
              details->m_equipNameLabel->text() + ", " + details->m_leaderLevelLabel->text() + ", " +
              details->m_qualityIcon->spriteName() + "; dismantling it (command 405)");
    details->DismantleOnClick();
    // Confirms the question if a dialog is open; without one the step goes straight on to the
    // wait.
    if (auto sure = Window<ViewSureOption>(UIMANAGE_MUTEX::SureOption)) sure->SureOnClick();
    co_await engine::WaitUntil{[&] { return CUserEquipmentManager::GetEquipMent(dismantledId) == nullptr; }};
    co_await engine::WaitForNextFrame{};
    // A window that is destroyed and one that is only switched off both count as closed.
    const bool closed = !details || !details->gameObject().activeSelf();
    PrintLine("dismantled: equipment " + Store() + "; detail window " + (closed ? "closed" : "still open"));

    // Another piece taken to the forge in Up mode.
    EquipMentCell* raised = page->m_equipmentCellList.empty() ? nullptr : page->m_equipmentCellList.front();
    // The page's first piece is only the fallback. A piece of item 110003 anywhere in the store
    // replaces it, and among several of them the last one wins.
    for (EquipMentCell* cell : CUserEquipmentManager::GetAllEquip())
      if (cell->ItemID() == 110003) raised = cell;
    if (!raised) co_return;
    details = ViewEquipmentDetails::ShowViewEquipmentInlay(raised);
    co_await engine::WaitForNextFrame{};
    details->UpBtnOnClick();
    co_await engine::WaitForNextFrame{};
    // The forge window was already used and closed earlier in this step, so finding it is not
    // enough: it must be active and have its data before its fields are read.
    if (auto up = Window<ViewFoundryEquipment>(UIMANAGE_MUTEX::UIMANAGE_ViewFoundryEquipment);
        up && up->gameObject().activeSelf() && up->m_equipmentData) {
      std::string line;
      // Only the keys of the group are printed, as the qualities on offer.
      for (const auto& [quality, row] : up->equipGroupDic) line += " " + std::to_string(quality);
      PrintLine("upgrade: piece " + std::to_string(raised->EquipID()) + " (" +
                std::to_string(raised->ItemID()) + ") to row " + std::to_string(up->m_equipmentData->id) +
                " in Up mode, qualities" + line + "; \"" + up->m_foundryLabel->text() + "\" and \"" +
                up->m_immediatelyLabel->text() + "\"");
    }
  }
};

}  // namespace

// The object is kept across scene loads, because a load that destroyed it would take the behaviour
// and its running step along.
void PlayFoundryDemo() {
  auto demo = engine::GameObject::Create("FoundryDemo");
  engine::Object::DontDestroyOnLoad(demo);
  demo->AddComponent<FoundryDemo>();
}

// Ties the starter above to its step. A const at namespace scope is local to its file, so the
// other demos can use the same name for theirs.
const ChainedStep kChained{EmDemoStep::Foundry, PlayFoundryDemo};

}  // namespace app

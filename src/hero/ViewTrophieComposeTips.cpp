/*
 * Lets the player walk down from a trophy to its materials and compose along the way. ComposeTree
 * holds the path from the root good to the one looked at: a tap on a material cell appends a node,
 * and a tap on a node cuts what follows it. Both end in ChgComposeGood, which makes the node
 * current, draws it and sets the check states that OnClickCompose relies on. A successful reply
 * steps one node back, and at the root it reports to the owner through OnComposed.
 */
#include "hero/ViewTrophieComposeTips.h"

#include <iterator>

#include "battle/ViewGetPathInLevel.h"
#include "core/GlobalData.h"
#include "data/HeroTables.h"
#include "data/ItemTables.h"
#include "data/LanguageString.h"
#include "data/ListText.h"
#include "data/TableTool.h"
#include "hero/UserHeroManager.h"
#include "net/proto/request.pb.h"
#include "platform/engine/Debug.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UITable.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"

namespace {
constexpr int kBasicMaterial = 9;  // an item type that is never composed
}  // namespace

void ViewTrophieComposeTips::Awake() {
  if (m_awake) return;
  m_awake = true;
  _tabComposeTree = TsTools::FindChildCom<widgets::UITable>(&transform(), "Scroll View/Table");
  _tsCompose = engine::Ref<engine::Transform>(transform().Find("Compose"));
  _viewComposeGood = TsTools::FindChildCom<ViewRpgGoodComposeItem>(_tsCompose, "ViewRpgGoodComposeItem");
  _labComposeGoodName = TsTools::FindChildCom<widgets::UILabel>(_tsCompose, "Label_Name");
  BtnCompose = TsTools::FindChildCom<widgets::UIButton>(_tsCompose, "Btn_Compose");
  _labCompose = TsTools::FindChildCom<widgets::UILabel>(_tsCompose, "Btn_Compose/Lab_Compose");
  _labComposePrice = TsTools::FindChildCom<widgets::UILabel>(_tsCompose, "Btn_Compose/Lab_Price");
  _tsMaterials = engine::Ref<engine::Transform>(_tsCompose ? _tsCompose->Find("Materials") : nullptr);
  _tsGetPath = engine::Ref<engine::Transform>(transform().Find("GetPath"));
  _labEquipName = TsTools::FindChildCom<widgets::UILabel>(_tsGetPath, "Lab_EquipName");
  _tagPath = TsTools::FindChildCom<widgets::UILabel>(_tsGetPath, "Tag_GetPath");
  _btnBack = TsTools::FindChildCom<widgets::UIButton>(_tsGetPath, "Btn_Back");
  _viewPathLinks = TsTools::FindChildCom<ViewGetPathInLevel>(_tsGetPath, "ViewGetPathInLevel");
  // The cell that shows the good to compose is also the template that AddComposeNode clones for
  // the chain.
  if (_viewComposeGood) _objComposeItem = engine::Ref<engine::Transform>(&_viewComposeGood->transform());
  if (_labCompose) _labCompose->SetText(LanguageString::GetLang("合成"));
  if (_tagPath) _tagPath->SetText(LanguageString::GetLang("获得来源"));
  if (_tsMaterials) {
    const int count = _tsMaterials->childCount();
    for (int at = 0; at < count; ++at) {
      // Cells are found by the names "0", "1" and so on. A missing one is still stored as an empty
      // Ref, so an index in ComposeDropMaterial matches the entry index in need_material.
      auto cell = TsTools::FindChildCom<ViewRpgGoodComposeItem>(_tsMaterials, std::to_string(at));
      if (cell)
        cell->OnClick = [this](ViewRpgGoodComposeItem& material) {
          // The arrow is switched on before AddComposeNode, while back() is still the parent node;
          // afterwards back() would be the new node, which shows no arrow because nothing follows
          // it.
          if (!ComposeTree.empty() && ComposeTree.back() && ComposeTree.back()->SprArrow)
            ComposeTree.back()->SprArrow->gameObject().SetActive(true);
          if (material.GoodData) AddComposeNode(material.GoodData->id);
        };
      ComposeDropMaterial.push_back(cell);
    }
  }
}

void ViewTrophieComposeTips::Start() {
  if (BtnCompose) BtnCompose->onClick.Add([this] { OnClickCompose(); }).Release();
  if (_btnBack) _btnBack->onClick.Add([this] { OnClickBack(); }).Release();
}

void ViewTrophieComposeTips::InitChgComposeGood(int goodId, ComposedCallBack onComposed) {
  Awake();
  // Returns before OnComposed is replaced, so the same root keeps its earlier callback along with
  // its chain.
  if (goodId == OriGoodId) return;
  OnComposed = std::move(onComposed);
  ClearTree();
  OriGoodId = goodId;
  AddComposeNode(goodId);
}

void ViewTrophieComposeTips::ClearTree() {
  for (const auto& node : ComposeTree)
    if (node) engine::Object::Destroy(&node->gameObject());
  ComposeTree.clear();
  CurrComposeItem = {};
}

ViewTrophieComposeTips::ComposeList::iterator ViewTrophieComposeTips::Find(
    const engine::Ref<ViewRpgGoodComposeItem>& item) {
  for (auto at = ComposeTree.begin(); at != ComposeTree.end(); ++at)
    if (*at == item) return at;
  return ComposeTree.end();
}

void ViewTrophieComposeTips::AddComposeNode(int goodId) {
  if (!_objComposeItem || !_tabComposeTree) return;
  auto copy = GlobalData::CloneItem(&_tabComposeTree->transform(), _objComposeItem.Get());
  auto node = copy ? copy->gameObject().GetComponent<ViewRpgGoodComposeItem>()
                   : engine::Ref<ViewRpgGoodComposeItem>();
  if (!node) return;
  copy->gameObject().SetActive(true);
  node->Init(goodId);
  copy->SetLocalScale(glm::vec3(1.0f));
  if (node->SprArrow) node->SprArrow->gameObject().SetActive(false);
  // The node has to be in the list before ChgComposeGood, which ignores an item that Find does not
  // know.
  ComposeTree.push_back(node);
  node->OnClick = [this](ViewRpgGoodComposeItem& cell) {
    ChgComposeGood(engine::Ref<ViewRpgGoodComposeItem>(&cell));
  };
  ChgComposeGood(node);
  _tabComposeTree->Reposition();
}

// With a chain A, B, C, picking A drops B and C, while picking C just draws it again. The item may
// be a reference to an element of ComposeTree or to CurrComposeItem itself; only later nodes are
// erased, and std::list keeps references to the remaining ones valid.
void ViewTrophieComposeTips::ChgComposeGood(const engine::Ref<ViewRpgGoodComposeItem>& item) {
  const auto at = Find(item);
  if (at == ComposeTree.end()) return;
  for (auto later = std::next(at); later != ComposeTree.end(); ++later) {
    if (!*later) continue;
    (*later)->transform().SetParent(nullptr);  // out of the layout before its deferred removal
    engine::Object::Destroy(&(*later)->gameObject());
  }
  ComposeTree.erase(std::next(at), ComposeTree.end());
  if (item->SprArrow) item->SprArrow->gameObject().SetActive(false);
  if (_tabComposeTree) _tabComposeTree->Reposition();
  CurrComposeItem = item;

  const int goodId = item->GoodData ? item->GoodData->id : (item->TrophieData ? item->TrophieData->id : 0);
  const auto rule = TableTool<ItemData>::GetTableDataRow(TableType::ItemServerData, goodId);
  // Needs a trophy row that lists materials. A basic material is ruled out even with such a list,
  // and a good without an ItemData row is judged by its trophy row alone.
  const bool composable = item->TrophieData && !item->TrophieData->need_material.empty() &&
                          !(rule && rule->type == kBasicMaterial);
  if (_tsCompose) _tsCompose->gameObject().SetActive(composable);
  if (_tsGetPath) _tsGetPath->gameObject().SetActive(!composable);
  const std::string name = item->GoodData ? LanguageString::GetLang(item->GoodData->name) : std::string();
  if (composable) {
    if (_viewComposeGood) _viewComposeGood->Init(goodId);
    if (_labComposeGoodName) _labComposeGoodName->SetText(name);
    MatState = RefreshMaterial(goodId, item->TrophieData->need_material);
    GoldState = RefreshGold(*item->TrophieData);
    // A None from a malformed material list fails this test too, so such a good cannot be sent for
    // composing.
    const bool able = MatState == EmComposeChkState::MatEnough && GoldState == EmComposeChkState::GoldEnough;
    ComposerChkState = able ? EmComposeChkState::ComposeAble : EmComposeChkState::ComposeUnAble;
    if (_labCompose) _labCompose->SetColor(able ? widgets::kWhite : widgets::Color{1.0f, 0.0f, 0.0f, 1.0f});
    return;
  }
  ComposerChkState = EmComposeChkState::ComposeUnAble;
  if (_btnBack) _btnBack->gameObject().SetActive(goodId != OriGoodId);
  if (_viewPathLinks) _viewPathLinks->Init(item->GoodData);
  if (_labEquipName) _labEquipName->SetText(name);
}

EmComposeChkState ViewTrophieComposeTips::RefreshMaterial(int goodId, const std::string& needMaterial) {
  if (needMaterial.empty()) {
    for (const auto& cell : ComposeDropMaterial)
      if (cell) cell->gameObject().SetActive(false);
    return EmComposeChkState::None;
  }
  // A list such as "1201|3,1202|5" puts good 1201 with 3 needed into cell 0 and good 1202 with 5
  // needed into cell 1, and hides the remaining cells.
  const auto entries = SplitListText(needMaterial, ',');
  bool short_ = false;
  for (std::size_t at = 0; at < ComposeDropMaterial.size(); ++at) {
    const auto& cell = ComposeDropMaterial[at];
    if (at >= entries.size()) {
      if (cell) cell->gameObject().SetActive(false);
      continue;
    }
    const auto parts = SplitListText(entries[at], '|');
    if (parts.size() < 2) {
      engine::Debug::LogError("trophy " + std::to_string(goodId) + ": material entry \"" +
                              std::string(entries[at]) + "\" has no count");
      return EmComposeChkState::None;
    }
    if (!cell) continue;
    const int id = ListPieceInt(parts[0], "need_material");
    const int need = ListPieceInt(parts[1], "need_material");
    cell->Init(id);
    // One short material decides the result, but the loop goes on so that the later cells are
    // drawn as well.
    if (!cell->UpdateConsume(id, need)) short_ = true;
    cell->gameObject().SetActive(true);
  }
  return short_ ? EmComposeChkState::MatNotEnough : EmComposeChkState::MatEnough;
}

EmComposeChkState ViewTrophieComposeTips::RefreshGold(const TrophieData& trophy) {
  if (_labComposePrice) _labComposePrice->SetText(std::to_string(trophy.need_silver));
  const auto& own = GlobalData::Resource();
  const int64_t silver = own ? own->silver() : 0;
  // Owning exactly the price is enough: 500 silver covers a price of 500. Without resource data
  // the owned silver counts as 0, which still covers a price of 0.
  return silver >= trophy.need_silver ? EmComposeChkState::GoldEnough : EmComposeChkState::GoldNotEnough;
}

bool ViewTrophieComposeTips::OnClickBack() {
  const auto at = Find(CurrComposeItem);
  // The root has no predecessor, so std::prev must not be reached with begin(). After ClearTree
  // the current item is empty and the chain has no nodes, which ends here as well.
  if (at == ComposeTree.end() || at == ComposeTree.begin()) return false;
  ChgComposeGood(*std::prev(at));
  return true;
}

void ViewTrophieComposeTips::OnClickCompose() {
  if (ComposerChkState == EmComposeChkState::ComposeAble && CurrComposeItem && CurrComposeItem->GoodData) {
    request::HeroReq req;
    req.mutable_item()->set_itemid(CurrComposeItem->GoodData->id);
    req.mutable_item()->set_itemcount(1);
    // The reply may come after the panel is destroyed; the captured Ref can be tested then, while
    // a bare this would dangle.
    engine::Ref<ViewTrophieComposeTips> self(this);
    UserHeroManager::SendComposeItem(req, [self](const common::ItemSpec* item) {
      if (self) self->OnComposeReply(item);
    });
    return;
  }
  auto ui = UIManager::Instance();
  if (!ui) return;
  // Silver is checked first, so a player short of both sees just the silver message.
  if (GoldState == EmComposeChkState::GoldNotEnough)
    ui->AddHudText("金币不足！");
  else if (MatState == EmComposeChkState::MatNotEnough)
    ui->AddHudText("材料不足！");
}

void ViewTrophieComposeTips::OnComposeReply(const common::ItemSpec* item) {
  if (!item) {
    engine::Debug::LogError("trophy compose: the reply holds no item");
    if (OnComposed) OnComposed(false);
    return;
  }
  if (CurrComposeItem && CurrComposeItem->GoodData && item->itemid() == CurrComposeItem->GoodData->id)
    ChgComposeGood(CurrComposeItem);
  // Composing a part leads back to the good it is for: in a chain A, B, a composed B returns to A,
  // which is drawn again, and the owner hears nothing yet. Composing A finds no earlier node and
  // falls through to the callback.
  if (OnClickBack()) return;
  if (OnComposed) OnComposed(true);
}

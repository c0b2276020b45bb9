/*
 * Lists the player's map bookmarks by tab and lets the player visit, edit, delete or add one.
 * Opening the list subscribes to the bookmark event and asks for the data; the answers arrive in
 * OnChangBookmark, which updates _lstAll, and RefreshUI filters that into _lstBookmark and fills
 * the recycled cells. Cells and the dialog do not touch the list themselves: they send requests
 * through WorldBookmarkManager, and the change comes back through the same event. The dialog works
 * on its own copies of name, position and label until it is confirmed.
 */
#include "world/ViewWorldBookmark.h"

#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "march/DecodeBody.h"
#include "march/MapManager.h"
#include "net/records/CommonExt.h"
#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UIToggle.h"
#include "ui/LoopListFill.h"
#include "ui/TsTools.h"
#include "ui/UIManager.h"
#include "ui/UINodeManager.h"
#include "world/WorldBookmarkManager.h"

namespace {

constexpr float kListRemoveTime = 5.0f;
constexpr float kEditRemoveTime = 5.0f;
// Title colour of a tab that is not selected; ChangePanel gives the selected one white.
constexpr widgets::Color kTabOff{0xF5 / 255.0f, 0xC4 / 255.0f, 0x76 / 255.0f, 1.0f};

engine::Transform* Center() {
  auto ui = UIManager::Instance();
  return ui ? ui->CenterAnchor() : nullptr;
}

// The label of a bookmark tab; false for any other tab.
bool TabLabel(EmTabType tab, world::WorldBookmark::LabelType& label) {
  // On false the label is left untouched, so callers must test the result. The tab for all
  // bookmarks also ends in false, which is why GetData handles it beforehand and the dialog gets
  // no toggle for it.
  switch (tab) {
    case EmTabType::Map_Bookmark_Favorite: label = world::WorldBookmark::FAVORITE; return true;
    case EmTabType::Map_Bookmark_Friend: label = world::WorldBookmark::FRIENDS; return true;
    case EmTabType::Map_Bookmark_Enemy: label = world::WorldBookmark::ENEMIES; return true;
    default: return false;
  }
}

const char* LabelSprite(world::WorldBookmark::LabelType label) {
  switch (label) {
    case world::WorldBookmark::FRIENDS: return "Zshou";
    case world::WorldBookmark::ENEMIES: return "jundui";
    // Covers FAVORITE as well as any label value not known here.
    default: return "RGB_xing";
  }
}

}  // namespace

// ---- the list ----

void ViewWorldBookmark::ShowView() {
  if (auto registry = UINodeManager::Instance())
    registry->ShowUINodes<ViewWorldBookmark>(UIMANAGE_MUTEX::UIMANAGE_ViewWorldBookmark, Center(), 0.0f);
}

void ViewWorldBookmark::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewWorldBookmark, kListRemoveTime);
}

void ViewWorldBookmark::Awake() {
  const engine::Transform* root = &transform();
  m_loopScrollView = TsTools::FindChildCom<widgets::LoopScrollView>(root, "Pages/Grid");
  m_grid = TsTools::FindChildCom<widgets::UIGrid>(root, "Pages/Grid");
  _tsTabRoot = transform().Find("Tabs");
  _labNumState = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_NumState");
  if (!_tsTabRoot) return;
  engine::Ref<ViewWorldBookmark> self(this);
  // The true argument includes inactive toggles, so tabs hidden at this moment are wired up as
  // well.
  for (const auto& toggle : _tsTabRoot->gameObject().GetComponentsInChildren<widgets::UIToggle>(true)) {
    const auto type = static_cast<EmTabType>(toggle->TabType);
    auto label = TsTools::FindChildCom<widgets::UILabel>(&toggle->transform(), "tag_tittle");
    engine::Ref<widgets::UIToggle> weak = toggle;
    toggle->onChange
        .Add([self, weak, type, label] {
          // Both references are tested because the toggle can report a change when the list or the
          // toggle itself is gone.
          if (self && weak) self->ChangePanel(type, weak->value(), label);
        })
        .Release();
  }
}

void ViewWorldBookmark::OnEnable() {
  // Subscribes before asking, so the answer finds its listener however soon it comes. OnDisable
  // removes the handler again; otherwise each reopening would add one more and every change would
  // be handled several times.
  WorldBookmarkManager::OnChangBookmark().Add(this, &ViewWorldBookmark::OnChangBookmark);
  WorldBookmarkManager::Get();
}

void ViewWorldBookmark::OnDisable() {
  WorldBookmarkManager::OnChangBookmark().Remove(this, &ViewWorldBookmark::OnChangBookmark);
}

void ViewWorldBookmark::ChangePanel(EmTabType type, bool on, const engine::Ref<widgets::UILabel>& label) {
  // Switching tabs reports twice, off for the old tab and on for the new one. The off report only
  // recolours its title and leaves _curTabType alone, so the order of the two does not matter.
  if (!on) {
    if (label) label->SetColor(kTabOff);
    return;
  }
  _curTabType = type;
  if (label) label->SetColor(widgets::kWhite);
  RefreshUI();
}

void ViewWorldBookmark::OnChangBookmark(world::WorldBookmarkReq::Action action,
                                        Network::SocketConnectEventArgs* e) {
  switch (action) {
    case world::WorldBookmarkReq::GET: {
      // A freshly read list is shown under the tab for all bookmarks, whichever tab was current
      // before.
      _curTabType = EmTabType::Map_Bookmark_All;
      const auto list = marchbody::DecodeBody<world::BookmarkResp>(e);
      // A body that cannot be decoded leaves the bookmarks as they were and skips the refresh;
      // deletion and editing below do the same.
      if (!list) return;
      _lstAll.assign(list->bookmark().begin(), list->bookmark().end());
      break;
    }
    case world::WorldBookmarkReq::DEL: {
      const auto gone = marchbody::DecodeBody<world::WorldBookmark>(e);
      if (!gone) return;
      // The map point identifies a bookmark, so name and label play no part in the match.
      std::erase_if(_lstAll, [&](const world::WorldBookmark& kept) {
        return common::Equals(kept.point(), gone->point());
      });
      break;
    }
    case world::WorldBookmarkReq::EDIT: {
      const auto edited = marchbody::DecodeBody<world::WorldBookmark>(e);
      if (!edited) return;
      for (auto& kept : _lstAll)
        if (common::Equals(kept.point(), edited->point())) kept = *edited;
      break;
    }
    default: return;  // an addition is made while the list is closed; it is read afresh on opening
  }
  RefreshUI();
}

int ViewWorldBookmark::GetData() {
  // Returns the number of rows for the current tab: with five bookmarks, two of them FRIENDS, the
  // friends tab gives 2. With no bookmarks at all it returns 0 without touching _lstBookmark, so
  // callers must go by the returned count.
  if (_lstAll.empty()) return 0;
  world::WorldBookmark::LabelType label{};
  if (_curTabType == EmTabType::Map_Bookmark_All) {
    _lstBookmark = _lstAll;
  } else if (TabLabel(_curTabType, label)) {
    _lstBookmark.clear();
    for (const auto& bookmark : _lstAll)
      if (bookmark.label() == label) _lstBookmark.push_back(bookmark);
  }
  return static_cast<int>(_lstBookmark.size());
}

void ViewWorldBookmark::RefreshUI() {
  const int count = GetData();
  // The loop list reuses its cells and calls OnRefreshItem for a cell and the index it is to show,
  // so GetData must have rebuilt _lstBookmark first.
  FillLoopList(m_loopScrollView, m_grid, count,
               [this](engine::GameObject& cell, int index) { OnRefreshItem(cell, index); });
  if (_labNumState)
    _labNumState->SetText(std::to_string(_lstAll.size()) + "/" +
                          std::to_string(WorldBookmarkManager::GetMaxNum()));
}

void ViewWorldBookmark::OnRefreshItem(engine::GameObject& cell, int index) {
  // The cell component is looked up once per cell object and kept under its instance id, since the
  // same cells come back with other indices while scrolling. If a cell has no such component the
  // entry stays empty and the lookup is repeated next time.
  auto& item = ItemBaseDic[cell.GetInstanceID()];
  if (!item) item = cell.GetComponent<ViewWorldBookmarkItem>();
  // An index outside the filtered list leaves the cell as it is.
  if (item && index >= 0 && index < static_cast<int>(_lstBookmark.size()))
    item->Init(_lstBookmark[static_cast<std::size_t>(index)]);
}

// ---- the list cell ----

void ViewWorldBookmarkItem::Awake() {
  const engine::Transform* root = &transform();
  // Each reference is looked up only while it is empty, so one that is already set stays.
  if (!_sprType) _sprType = TsTools::FindChildCom<widgets::UISprite>(root, "Spr_Type");
  if (!_labName) _labName = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Name");
  if (!_labPosition) _labPosition = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Position");
  if (!_btnCheck) _btnCheck = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Check");
  if (!_btnEdit) _btnEdit = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Edit");
  if (!_btnDel) _btnDel = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Del");
}

void ViewWorldBookmarkItem::Start() {
  if (_btnCheck) _btnCheck->onClick.Add(this, &ViewWorldBookmarkItem::CheckOnClick);
  if (_btnEdit) _btnEdit->onClick.Add(this, &ViewWorldBookmarkItem::EditOnClick);
  if (_btnDel) _btnDel->onClick.Add(this, &ViewWorldBookmarkItem::DelOnClick);
}

void ViewWorldBookmarkItem::Init(const world::WorldBookmark& bookmark) {
  // The cell keeps its own copy, so its buttons still act on the bookmark it shows after the lists
  // have been rebuilt.
  _markData = bookmark;
  RefreshUI();
}

void ViewWorldBookmarkItem::RefreshUI() {
  if (_sprType) _sprType->SetSpriteName(LabelSprite(_markData.label()));
  if (_labName) _labName->SetText(_markData.name());
  if (_labPosition)
    _labPosition->SetText(
        StringUtils::Format(LanguageString::GetLang("world_position"), common::Desc(_markData.point())));
}

void ViewWorldBookmarkItem::CheckOnClick() {
  // Visiting closes the list to give a view of the map, while editing leaves it open beneath the
  // dialog.
  MapManager::GoToTargetPosition(_markData.point());
  ViewWorldBookmark::CloseView();
}

void ViewWorldBookmarkItem::EditOnClick() {
  ViewWorldBookmarkEdit::ShowBookEditChose(world::WorldBookmarkReq::EDIT, _markData.name(), _markData.point(),
                                           _markData.label());
}

void ViewWorldBookmarkItem::DelOnClick() {
  // The callback has nothing to do: the row disappears when the DEL change reaches
  // ViewWorldBookmark::OnChangBookmark.
  WorldBookmarkManager::DoDel(_markData, [](Network::SocketConnectEventArgs*) {});
}

// ---- the add/edit dialog ----

void ViewWorldBookmarkEdit::ShowBookEditChose(world::WorldBookmarkReq::Action action, const std::string& name,
                                              const common::Position& position,
                                              world::WorldBookmark::LabelType label) {
  auto registry = UINodeManager::Instance();
  if (!registry) return;
  if (auto dialog = registry->ShowUINodes<ViewWorldBookmarkEdit>(
          UIMANAGE_MUTEX::UIMANAGE_ViewWorldBookmarkEdit, Center(), kEditRemoveTime))
    dialog->Init(action, name, position, label);
}

void ViewWorldBookmarkEdit::CloseView() {
  if (auto registry = UINodeManager::Instance())
    registry->HideUINode(UIMANAGE_MUTEX::UIMANAGE_ViewWorldBookmarkEdit, kEditRemoveTime);
}

std::string ViewWorldBookmarkEdit::CutName(const std::string& name) {
  // The limit counts UTF-16 units, not bytes or characters: a Chinese character counts as one,
  // most emoji as two or more.
  return std::string(widgets::UIInput::CutToUtf16Units(name, kNameUnits));
}

void ViewWorldBookmarkEdit::Awake() {
  const engine::Transform* root = &transform();
  _tsBtns = transform().Find("Btns");
  _btnSure = TsTools::FindChildCom<widgets::UIButton>(root, "Btn_Sure");
  _labTarget = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Target");
  _labTittle = TsTools::FindChildCom<widgets::UILabel>(root, "Lab_Tittle");
  _iptName = TsTools::FindChildCom<widgets::UIInput>(root, "ipt_name");
  if (_tsBtns) {
    engine::Ref<ViewWorldBookmarkEdit> self(this);
    for (int i = 0; i < _tsBtns->childCount(); ++i) {
      auto child = _tsBtns->GetChild(i);
      // Inactive children and toggles without a bookmark label are passed over. A second toggle
      // with the same label would replace the first in _dicTog but still report its changes.
      if (!child->gameObject().activeSelf()) continue;
      auto toggle = child->gameObject().GetComponent<widgets::UIToggle>();
      world::WorldBookmark::LabelType label{};
      if (!toggle || !TabLabel(static_cast<EmTabType>(toggle->TabType), label)) continue;
      _dicTog[label] = toggle;
      engine::Ref<widgets::UIToggle> weak = toggle;
      toggle->onChange
          .Add([self, weak, label] {
            // Only the toggle being switched on sets the label. The one going off reports too and
            // would otherwise overwrite the choice with its old label.
            if (self && weak && weak->value()) self->_labelType = label;
          })
          .Release();
    }
  }
  if (_iptName) {
    _iptName->onChange.Add(this, &ViewWorldBookmarkEdit::OnNameChange);
    _iptName->onSubmit.Add(this, &ViewWorldBookmarkEdit::OnNameChange);
  }
  // From here on RefreshUI may write to the widgets; before this it returns at once.
  m_found = true;
}

void ViewWorldBookmarkEdit::Start() {
  PopupPanel::Start();
  if (_btnSure) _btnSure->onClick.Add(this, &ViewWorldBookmarkEdit::SureOnClick);
  // Shows the values again in case Init came before Awake, when they could only be stored.
  RefreshUI();
}

void ViewWorldBookmarkEdit::Init(world::WorldBookmarkReq::Action action, const std::string& name,
                                 const common::Position& position, world::WorldBookmark::LabelType label) {
  _action = action;
  _name = name;
  _pos = position;
  _labelType = label;
  RefreshUI();
}

void ViewWorldBookmarkEdit::OnNameChange() {
  if (!_iptName) return;
  _name = _iptName->value();
  // A name within the limit is taken as typed. A longer one is cut and written back to the input
  // without a notification, so the write does not call this handler again.
  if (widgets::UIInput::Utf16Length(_name) <= kNameUnits) return;
  _name = CutName(_name);
  _iptName->Set(_name, false);
}

void ViewWorldBookmarkEdit::RefreshUI() {
  if (!m_found) return;
  if (_labTarget) _labTarget->SetText(common::Desc(_pos));
  if (_iptName) _iptName->SetValue(_name);
  if (_labTittle)
    _labTittle->SetText(LanguageString::GetLang(
        _action == world::WorldBookmarkReq::EDIT ? "world_bookmark_002" : "world_bookmark_001"));
  // Switches on the toggle of the current label. Its handler then stores the same label once more,
  // which changes nothing. A label without a toggle leaves the selection as it is.
  if (auto found = _dicTog.find(_labelType); found != _dicTog.end() && found->second)
    found->second->Set(true, true);
}

void ViewWorldBookmarkEdit::SureOnClick() {
  // Sends what the dialog holds now and closes without waiting for the answer. An accepted edit
  // reaches an open list through the EDIT change.
  WorldBookmarkManager::Update(_action, _name, _pos, _labelType);
  CloseView();
}

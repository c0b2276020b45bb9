// The bookmark windows over the kingdom map: the list (window 131) with its tabs by label, the
// list cell that visits, edits or deletes its bookmark, and the add/edit dialog (window 132).
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "net/SocketConnectEventArgs.h"
#include "net/proto/world.pb.h"
#include "ui/EmTabType.h"
#include "ui/PopupPanel.h"

namespace widgets {
class LoopScrollView;
class UIButton;
class UIGrid;
class UIInput;
class UILabel;
class UISprite;
class UIToggle;
}  // namespace widgets

class ViewWorldBookmarkItem : public engine::Behaviour {
 public:
  ViewWorldBookmarkItem() = default;
  ViewWorldBookmarkItem(const ViewWorldBookmarkItem& other) : engine::Behaviour(other) {}

  void Init(const world::WorldBookmark& bookmark);
  void RefreshUI();
  void CheckOnClick();
  void EditOnClick();
  void DelOnClick();

  engine::Ref<widgets::UISprite> _sprType;
  engine::Ref<widgets::UILabel> _labName, _labPosition;
  engine::Ref<widgets::UIButton> _btnCheck, _btnEdit, _btnDel;
  world::WorldBookmark _markData;

 protected:
  void Awake() override;
  void Start() override;
};

class ViewWorldBookmark : public PopupPanel {
 public:
  ViewWorldBookmark() = default;
  ViewWorldBookmark(const ViewWorldBookmark& other) : PopupPanel(other) {}

  static void ShowView();
  static void CloseView();

  // The count of the current tab, its list filled from all bookmarks.
  virtual int GetData();
  virtual void OnRefreshItem(engine::GameObject& cell, int index);
  void ChangePanel(EmTabType type, bool on, const engine::Ref<widgets::UILabel>& label);
  void RefreshUI();

  engine::Ref<widgets::LoopScrollView> m_loopScrollView;
  engine::Ref<widgets::UIGrid> m_grid;
  engine::Ref<engine::Transform> _tsTabRoot;
  engine::Ref<widgets::UILabel> _labNumState;
  std::vector<world::WorldBookmark> _lstAll;
  std::vector<world::WorldBookmark> _lstBookmark;
  EmTabType _curTabType = EmTabType::Map_Bookmark_All;
  std::unordered_map<int, engine::Ref<ViewWorldBookmarkItem>> ItemBaseDic;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChangBookmark(world::WorldBookmarkReq::Action action, Network::SocketConnectEventArgs* e);
};

class ViewWorldBookmarkEdit : public PopupPanel {
 public:
  static constexpr int kNameUnits = 20;  // longest name, in UTF-16 units

  ViewWorldBookmarkEdit() = default;
  ViewWorldBookmarkEdit(const ViewWorldBookmarkEdit& other) : PopupPanel(other) {}

  // Opens the dialog for an addition from a point window or an edit from a list cell.
  static void ShowBookEditChose(world::WorldBookmarkReq::Action action, const std::string& name,
                                const common::Position& position, world::WorldBookmark::LabelType label);
  static void CloseView();
  // The start of a name that fits the limit, cut before a character that would not fit whole.
  static std::string CutName(const std::string& name);

  void Init(world::WorldBookmarkReq::Action action, const std::string& name, const common::Position& position,
            world::WorldBookmark::LabelType label);
  void RefreshUI();
  void SureOnClick();

  engine::Ref<engine::Transform> _tsBtns;
  engine::Ref<widgets::UIButton> _btnSure;
  engine::Ref<widgets::UILabel> _labTarget, _labTittle;
  engine::Ref<widgets::UIInput> _iptName;
  world::WorldBookmarkReq::Action _action = world::WorldBookmarkReq::ADD;
  std::string _name;
  common::Position _pos;
  world::WorldBookmark::LabelType _labelType = world::WorldBookmark::FAVORITE;
  std::map<world::WorldBookmark::LabelType, engine::Ref<widgets::UIToggle>> _dicTog;

 protected:
  void Awake() override;
  void Start() override;

 private:
  void OnNameChange();
  bool m_found = false;
};

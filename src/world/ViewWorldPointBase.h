// The base of the kingdom-map point windows (city, camp, resource tile, empty ground): the
// point's name, icon and coordinates, and the bookmark button.
#pragma once

#include <memory>

#include "net/proto/world.pb.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/PopupPanel.h"

class ViewWorldPointBase : public PopupPanel {
 public:
  // Keeps the point and writes its coordinates "K:{k} X:{x} Y:{y}", with the kingdom viewed
  // (GlobalData::WantToServer) or else the player's own.
  virtual void Init(const world::PointInfo& point);
  // Keeps the owner record; with one, Init of its point.
  virtual void Init(const std::shared_ptr<world::PlayerInfo>& player);
  // Closes the window and opens the bookmark editor for the point (its own kingdom k).
  void BookmarkOnClick();

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UISprite> m_resIcon;    // "InfoPanel/ResIcon"
  engine::Ref<widgets::UILabel> m_nameLabel;   // "InfoPanel/NameLabel"
  engine::Ref<widgets::UILabel> m_CoordLabel;  // "MessageBtn/CoordLabel"
  std::shared_ptr<world::PlayerInfo> m_playerInfo;
  world::PointInfo m_pointInfo;
  engine::Ref<widgets::UIButton> _btnBookmark;  // "Btn_Bookmark"

 protected:
  ViewWorldPointBase() = default;
  ViewWorldPointBase(const ViewWorldPointBase& other) : PopupPanel(other) {}  // finds its own widgets

  // Finds the widgets and binds the bookmark button.
  void Awake() override;
};

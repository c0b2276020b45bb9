// The client of the player's server-side bookmark list: the four bookmark actions sent as command
// 147, an addition guarded against the maximum count and against a position already bookmarked,
// the confirmations of an addition or an edit, and the change event the bookmark list listens to.
// It keeps no copy of the list: whoever shows it asks the server.
#pragma once

#include <functional>
#include <string>

#include "net/SocketConnectEventArgs.h"
#include "net/proto/world.pb.h"
#include "platform/engine/Delegate.h"

class WorldBookmarkManager {
 public:
  WorldBookmarkManager() = delete;
  static constexpr int kDefaultMax = 30;

  using Action = world::WorldBookmarkReq::Action;
  // The reply, or null for a reply with an empty body.
  using Callback = std::function<void(Network::SocketConnectEventArgs*)>;
  using OnChgBookmark = engine::Delegate<void(Action, Network::SocketConnectEventArgs*)>;

  // Raised for every reply with a body, with the action of its request.
  static OnChgBookmark& OnChangBookmark();
  // The constant "world_bookmark", or 30 when it is missing or 0; kept for the run once read.
  static int GetMaxNum();
  static int& maxMarkNum();

  static void Get(Callback callback = {});
  // The edit dialog's entry: an addition is checked against the list first.
  static void Update(Action action, const std::string& name, const common::Position& position,
                     world::WorldBookmark::LabelType label);
  static void DoAdd(const world::WorldBookmark& bookmark, Callback callback = {});
  static void DoDel(const world::WorldBookmark& bookmark, Callback callback = {});
  static void DoEdit(const world::WorldBookmark& bookmark, Callback callback = {});
  static void ReqWorldBookMark(const world::WorldBookmarkReq& request, Callback callback = {});

 private:
  static void Send(Action action, const world::WorldBookmark& bookmark, Callback callback);
  static void AddChecked(const world::WorldBookmarkReq& request, Network::SocketConnectEventArgs* reply);
};

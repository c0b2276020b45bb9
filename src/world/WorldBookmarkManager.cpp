/*
 * Sends bookmark requests and passes their replies on. All four actions go through
 * ReqWorldBookMark, which raises the change event and shows the confirmations. An addition from
 * Update takes a longer path: the list is fetched with Get, AddChecked looks at it, and only then
 * is the request sent. DoAdd skips that check. The maximum and the event's listeners live in the
 * client state.
 */
#include "world/WorldBookmarkManager.h"

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "march/DecodeBody.h"
#include "net/TCPGameServerCmds.h"
#include "net/records/CommonExt.h"
#include "ui/ViewMessagePanel.h"
#include "ui/ViewSureOption.h"

namespace {

struct BookmarkState {
  int maxMarkNum = 0;
  WorldBookmarkManager::OnChgBookmark onChange;
};

BookmarkState& State() {
  return ClientState<BookmarkState>();
}

// Shows nothing when there is no message panel.
void ShowMessage(const char* key) {
  if (auto panel = ViewMessagePanel::Instance()) panel->ShowMessage(LanguageString::GetLang(key));
}

}  // namespace

WorldBookmarkManager::OnChgBookmark& WorldBookmarkManager::OnChangBookmark() {
  return State().onChange;
}

int& WorldBookmarkManager::maxMarkNum() {
  return State().maxMarkNum;
}

// 0 stands for "not read yet". The reference writes the result back into the state, so a config
// value of 50 is read once and returned from then on.
int WorldBookmarkManager::GetMaxNum() {
  int& max = maxMarkNum();
  if (max != 0) return max;
  max = Global::getIntConstantConfigParam("world_bookmark");
  if (max == 0) max = kDefaultMax;
  return max;
}

// The action and callback are captured by value because the reply comes after this call has
// returned. An empty reply reaches the callback as null and raises no event and no message.
void WorldBookmarkManager::ReqWorldBookMark(const world::WorldBookmarkReq& request, Callback callback) {
  const Action action = request.act();
  Global::SendData(request, Network::TCPGameServerCmds::WORLD_BOOKMARK,
                   [action, callback](Network::SocketConnectEventArgs* e) {
                     if (!e || e->bytesSize <= 0) {
                       if (callback) callback(nullptr);
                       return;
                     }
                     // Listeners hear of the reply before the caller's own callback does, and a
                     // GET is announced here too.
                     OnChangBookmark().Invoke(action, e);
                     if (callback) callback(e);
                     if (action == world::WorldBookmarkReq::ADD)
                       ShowMessage("world_bookmark_010");
                     else if (action == world::WorldBookmarkReq::EDIT)
                       ShowMessage("world_bookmark_011");
                   });
}

void WorldBookmarkManager::Get(Callback callback) {
  world::WorldBookmarkReq request;
  request.set_act(world::WorldBookmarkReq::GET);
  ReqWorldBookMark(request, std::move(callback));
}

void WorldBookmarkManager::Send(Action action, const world::WorldBookmark& bookmark, Callback callback) {
  world::WorldBookmarkReq request;
  request.set_act(action);
  *request.mutable_bookmark() = bookmark;
  ReqWorldBookMark(request, std::move(callback));
}

void WorldBookmarkManager::DoAdd(const world::WorldBookmark& bookmark, Callback callback) {
  Send(world::WorldBookmarkReq::ADD, bookmark, std::move(callback));
}

void WorldBookmarkManager::DoDel(const world::WorldBookmark& bookmark, Callback callback) {
  Send(world::WorldBookmarkReq::DEL, bookmark, std::move(callback));
}

void WorldBookmarkManager::DoEdit(const world::WorldBookmark& bookmark, Callback callback) {
  Send(world::WorldBookmarkReq::EDIT, bookmark, std::move(callback));
}

// Edits and deletions go out at once. An addition first asks for the list, so listeners see a GET
// reply ahead of the ADD one.
void WorldBookmarkManager::Update(Action action, const std::string& name, const common::Position& position,
                                  world::WorldBookmark::LabelType label) {
  world::WorldBookmarkReq request;
  request.set_act(action);
  auto& bookmark = *request.mutable_bookmark();
  *bookmark.mutable_point() = position;
  bookmark.set_name(name);
  bookmark.set_label(label);
  if (action != world::WorldBookmarkReq::ADD) {
    ReqWorldBookMark(request);
    return;
  }
  Get([request](Network::SocketConnectEventArgs* reply) { AddChecked(request, reply); });
}

void WorldBookmarkManager::AddChecked(const world::WorldBookmarkReq& request,
                                      Network::SocketConnectEventArgs* reply) {
  // Without a list there is nothing to check against, so the addition is sent as it is.
  if (!reply) {
    ReqWorldBookMark(request);
    return;
  }
  const auto list = marchbody::DecodeBody<world::BookmarkResp>(reply);
  const int count = list ? list->bookmark_size() : 0;
  // With a maximum of 30, a list of 29 passes and one of 30 stops here, before positions are
  // compared. A body that does not decode counts as 0 bookmarks.
  if (count >= GetMaxNum()) {
    ViewSureOption::ShowSureOption([] {}, LanguageString::GetLang("world_bookmark_009"),
                                   LanguageString::GetLang("button_notice"));
    return;
  }
  if (list) {
    // The first bookmark at the same position ends the search, so one question is asked at most.
    // The request is copied into the dialog's first handler and goes out only from there; the
    // second handler does nothing.
    for (const auto& existing : list->bookmark()) {
      if (!common::Equals(existing.point(), request.bookmark().point())) continue;
      ViewSureOption::ShowSureOption(
          [request] { ReqWorldBookMark(request); }, [] {},
          StringUtils::Format(LanguageString::GetLang("world_bookmark_007"), existing.name()),
          LanguageString::GetLang("world_bookmark_001"), LanguageString::GetLang("world_bookmark_008"));
      return;
    }
  }
  ReqWorldBookMark(request);
}

/*
 * Keeps a bookmark list per connection and answers the bookmark and server list commands from it
 * and from the given rules. A bookmark request first meets a pending refusal, then acts on the
 * list of its own session. The handlers share the State with the object through a shared pointer,
 * and its lock guards each access, so a test can read or replace lists while the server runs.
 */
#include "tests/support/BookmarkAnswers.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "net/TCPGameServerCmds.h"
#include "net/proto/request.pb.h"
#include "net/proto/response.pb.h"

namespace support {

struct BookmarkAnswers::State {
  mutable std::mutex lock;
  BookmarkRules rules;
  std::map<int, std::vector<world::WorldBookmark>> lists;  // by session
  int refuse = 0;
};

namespace {

// Name and label do not count, which lets an EDIT change both on the bookmark at that position.
bool SamePoint(const common::Position& a, const common::Position& b) {
  return a.k() == b.k() && a.x() == b.x() && a.y() == b.y();
}

}  // namespace

world::WorldBookmark Bookmark(int k, int x, int y, const std::string& name,
                              world::WorldBookmark::LabelType label) {
  world::WorldBookmark bookmark;
  bookmark.mutable_point()->set_k(k);
  bookmark.mutable_point()->set_x(x);
  bookmark.mutable_point()->set_y(y);
  bookmark.set_name(name);
  bookmark.set_label(label);
  return bookmark;
}

BookmarkAnswers::BookmarkAnswers(FakeGameServer& server, BookmarkRules rules)
    : m_state(std::make_shared<State>()) {
  m_state->rules = std::move(rules);
  auto state = m_state;
  constexpr int cmd = Network::ToInt(Network::TCPGameServerCmds::WORLD_BOOKMARK);
  server.AnswerWith(cmd, [state](const ClientPacket& packet) {
    const auto req = packet.Request<world::WorldBookmarkReq>();
    std::lock_guard guard(state->lock);
    // The exchange resets the code, so exactly one request is refused. It is the next one from any
    // session, and it returns before the list is touched: a refused ADD stores nothing. A value of
    // 0 or less refuses nothing.
    if (state->refuse > 0) {
      const int status = std::exchange(state->refuse, 0);
      return std::vector{ServerPacket{cmd, status, {}}};
    }
    auto& list = state->lists[packet.session];
    const auto& mark = req.bookmark();
    auto same = [&mark](const world::WorldBookmark& kept) { return SamePoint(kept.point(), mark.point()); };
    switch (req.act()) {
      case world::WorldBookmarkReq::GET: {
        if (list.empty()) return std::vector{ServerPacket{cmd, 0, {}}};
        world::BookmarkResp resp;
        for (const auto& kept : list) *resp.add_bookmark() = kept;
        return std::vector{ServerPacket::Of(cmd, resp)};
      }
      // Positions are not checked for duplicates. After adding the same point twice the list holds
      // two entries; a DEL then removes both, and an EDIT overwrites both.
      case world::WorldBookmarkReq::ADD: list.push_back(mark); break;
      case world::WorldBookmarkReq::DEL: std::erase_if(list, same); break;
      case world::WorldBookmarkReq::EDIT: std::replace_if(list.begin(), list.end(), same, mark); break;
      default: break;
    }
    // The request's bookmark is sent back even if DEL or EDIT matched nothing, so the reply alone
    // does not tell whether the list changed.
    return std::vector{ServerPacket::Of(cmd, mark)};
  });
  constexpr int cross = Network::ToInt(Network::TCPGameServerCmds::GET_CROSS_LIST);
  // A pending refusal does not affect this command and stays waiting for a bookmark request.
  server.AnswerWith(cross, [state](const ClientPacket&) {
    response::CrossInfoList list;
    std::lock_guard guard(state->lock);
    for (int id : state->rules.kingdoms) list.add_crossinfo()->set_serverid(id);
    return std::vector{ServerPacket::Of(cross, list)};
  });
}

// Returns a copy taken under the lock; a session without a list gives an empty result and gets no
// entry.
std::vector<world::WorldBookmark> BookmarkAnswers::Bookmarks(int session) const {
  std::lock_guard guard(m_state->lock);
  const auto found = m_state->lists.find(session);
  return found == m_state->lists.end() ? std::vector<world::WorldBookmark>() : found->second;
}

void BookmarkAnswers::SetBookmarks(std::vector<world::WorldBookmark> list, int session) {
  std::lock_guard guard(m_state->lock);
  m_state->lists[session] = std::move(list);
}

// Only one code is pending at a time: a second call before the next request replaces the first.
void BookmarkAnswers::RefuseNext(int status) {
  std::lock_guard guard(m_state->lock);
  m_state->refuse = status;
}

}  // namespace support

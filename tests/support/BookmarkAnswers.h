// The fake game server's bookmarks and server overview: a bookmark list per player (one per
// connection, each player logs in on its own) answering the four actions of 147 (a GET of an
// empty list with an empty body; ADD, DEL and EDIT with the bookmark concerned, DEL and EDIT
// matching by position), a refusal of the next bookmark request on demand, and the server list
// of the overview (702).
#pragma once

#include <memory>
#include <vector>

#include "net/proto/world.pb.h"
#include "tests/support/FakeGameServer.h"

namespace support {

struct BookmarkRules {
  std::vector<int> kingdoms{3, 5, 7, 8};  // the server ids of the overview, in list order
};

class BookmarkAnswers {
 public:
  BookmarkAnswers(FakeGameServer& server, BookmarkRules rules = {});

  // The list of the connection's player (session 1: the first to log in).
  std::vector<world::WorldBookmark> Bookmarks(int session = 1) const;
  void SetBookmarks(std::vector<world::WorldBookmark> list, int session = 1);
  // The next bookmark request is refused with this error code.
  void RefuseNext(int status);

 private:
  struct State;
  std::shared_ptr<State> m_state;
};

// A bookmark at a position.
world::WorldBookmark Bookmark(int k, int x, int y, const std::string& name,
                              world::WorldBookmark::LabelType label = world::WorldBookmark::FAVORITE);

}  // namespace support

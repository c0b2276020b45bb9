#include "quest/ViewGuideTalk.h"

#include "core/ClientContext.h"

namespace {
struct GuideTalkState {
  ViewGuideTalk::DialoguePlayer player;
};
}  // namespace

ViewGuideTalk::DialoguePlayer& ViewGuideTalk::Player() {
  return ClientState<GuideTalkState>().player;
}

void ViewGuideTalk::ShowView(int dialogId, std::function<void()> callBack) {
  if (const auto& player = Player()) {
    player(dialogId, std::move(callBack));
  } else if (callBack) {
    callBack();
  }
}

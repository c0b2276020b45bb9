/*
 * Holds the delegate in the client context's state, so handlers added in one context stay there.
 */
#include "core/UIDelegate.h"

#include "core/ClientContext.h"

namespace {

struct UIDelegateState {
  engine::Delegate<void()> OverseasSdkBindInfoUpdate;
};

}  // namespace

engine::Delegate<void()>& UIDelegate::OverseasSdkBindInfoUpdate() {
  return ClientState<UIDelegateState>().OverseasSdkBindInfoUpdate;
}

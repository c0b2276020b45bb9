/*
 * Both accessors share one slot; a reference from Current may dangle once SetCurrent replaces the
 * service.
 */
#include "platform/android/Attribution.h"

#include "platform/android/ServiceSlot.h"

namespace android {

using Slot = ServiceSlot<Attribution, DesktopAttribution>;

Attribution& Attribution::Current() {
  return Slot::Get();
}

void Attribution::SetCurrent(std::shared_ptr<Attribution> sdk) {
  Slot::Set(std::move(sdk));
}

}  // namespace android

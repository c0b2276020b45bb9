/*
 * Both accessors go through one shared slot, which creates the desktop service when first read
 * while empty.
 */
#include "platform/android/Analytics.h"

#include "platform/android/ServiceSlot.h"

namespace android {

using Slot = ServiceSlot<Analytics, DesktopAnalytics>;

Analytics& Analytics::Current() {
  return Slot::Get();
}

void Analytics::SetCurrent(std::shared_ptr<Analytics> analytics) {
  Slot::Set(std::move(analytics));
}

}  // namespace android

// The installed implementation of one device service: the desktop one (a device without that
// service) until a test or a platform port installs another. Main thread only.
#pragma once

#include <memory>

namespace android {

template <class Service, class Desktop>
class ServiceSlot {
 public:
  static Service& Get() {
    std::shared_ptr<Service>& slot = Slot();
    if (!slot) slot = std::make_shared<Desktop>();
    return *slot;
  }
  // Installs a service; null puts the desktop one back.
  static void Set(std::shared_ptr<Service> service) { Slot() = std::move(service); }

 private:
  static std::shared_ptr<Service>& Slot() {
    static std::shared_ptr<Service> slot;
    return slot;
  }
};

}  // namespace android

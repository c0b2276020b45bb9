/*
 * Packs each message into a task for the main thread, which finds the object by name and hands the
 * text to its receivers.
 */
#include "platform/android/NativeMessages.h"

#include <utility>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace android {

void SendNativeMessage(std::string objectName, std::string method, std::string text) {
  // The task owns its strings, since the caller's may be gone when it runs.
  engine::Engine::PostToMainThread(
      [objectName = std::move(objectName), method = std::move(method), text = std::move(text)] {
        const auto object = engine::GameObject::Find(objectName);
        const auto receivers = object ? object->GetComponents<NativeMessageReceiver>()
                                      : std::vector<engine::Ref<NativeMessageReceiver>>{};
        if (receivers.empty()) {
          engine::Debug::LogWarning("SendMessage: no receiver " + objectName + " for " + method);
          return;
        }
        // Each reference is tested just before use, as an earlier handler may have destroyed it.
        for (const auto& receiver : receivers)
          if (receiver) receiver->OnNativeMessage(method, text);
      });
}

}  // namespace android

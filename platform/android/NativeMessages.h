// Messages from the app's Android side to the client: a text for a method of a scene object,
// named both, delivered on the main thread at the start of the next frame (the Android side
// calls from its own threads). An object that is missing or inactive drops the message with a
// log line, as the engine's own message delivery does.
#pragma once

#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"

namespace android {

// A component that takes the Android side's messages sent to its object.
class NativeMessageReceiver : public engine::Behaviour {
 public:
  // One message: the method name the Android side called and its one text argument.
  virtual void OnNativeMessage(std::string_view method, const std::string& text) = 0;
};

// Any thread: queues the message for the receivers on the object of that name.
void SendNativeMessage(std::string objectName, std::string method, std::string text);

}  // namespace android

/*
 * Reaches the installed bridge through a slot and implements the recording one. Its static and
 * activity calls share one path, Run, which logs the call, looks up a script by class and method,
 * and then answers or throws. Calls on objects are logged with the object itself and consult no
 * script.
 */
#include "platform/android/JavaBridge.h"

#include "platform/android/ServiceSlot.h"

namespace android {

using Slot = ServiceSlot<JavaBridge, DesktopJavaBridge>;

JavaBridge& JavaBridge::Current() {
  return Slot::Get();
}

void JavaBridge::SetCurrent(std::shared_ptr<JavaBridge> bridge) {
  Slot::Set(std::move(bridge));
}

JavaValue RecordingJavaBridge::CallStatic(std::string_view className, std::string_view method,
                                          const std::vector<JavaValue>& args) {
  return Run(className, method, args);
}

JavaValue RecordingJavaBridge::CallActivity(std::string_view method, const std::vector<JavaValue>& args) {
  return Run(kActivity, method, args);
}

JavaObject RecordingJavaBridge::NewObject(std::string_view className) {
  m_objects.push_back(Object{std::string(className), {}});
  // The size after the push is the handle, so the first object gets 1 and 0 stays free for null.
  return JavaObject{static_cast<int64_t>(m_objects.size())};
}

JavaValue RecordingJavaBridge::CallObject(JavaObject object, std::string_view method,
                                          const std::vector<JavaValue>& args) {
  // Handle 0 fails as a call on null does in Java, and a handle past the list fails the same way;
  // the check also keeps the index below in range.
  if (object.handle <= 0 || object.handle > static_cast<int64_t>(m_objects.size()))
    throw JavaException("java.lang.NullPointerException");
  m_objects[static_cast<std::size_t>(object.handle - 1)].calls.push_back(Call{{}, std::string(method), args});
  return {};
}

// The pointer leads into m_objects, so a later NewObject can move the storage and leave it
// dangling.
const RecordingJavaBridge::Object* RecordingJavaBridge::ObjectOf(const JavaValue& value) const {
  const auto* object = std::get_if<JavaObject>(&value);
  if (!object || object->handle <= 0 || object->handle > static_cast<int64_t>(m_objects.size()))
    return nullptr;
  return &m_objects[static_cast<std::size_t>(object->handle - 1)];
}

void RecordingJavaBridge::Answer(std::string_view className, std::string_view method, JavaValue value) {
  // Replaces an earlier script for the same class and method, so the last Answer or Fail wins.
  m_scripts[{std::string(className), std::string(method)}] = Script{std::move(value), std::nullopt};
}

void RecordingJavaBridge::Fail(std::string_view className, std::string_view method, std::string message) {
  m_scripts[{std::string(className), std::string(method)}] = Script{{}, std::move(message)};
}

JavaValue RecordingJavaBridge::Run(std::string_view className, std::string_view method,
                                   const std::vector<JavaValue>& args) {
  m_calls.push_back(Call{std::string(className), std::string(method), args});
  const auto it = m_scripts.find({std::string(className), std::string(method)});
  if (it == m_scripts.end()) return {};
  if (it->second.failure) throw JavaException(*it->second.failure);
  return it->second.value;
}

}  // namespace android

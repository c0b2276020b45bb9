// The bridge to the app's Java side: static methods of named Java classes and methods of the
// current activity. The desktop bridge answers as a device without the app's Java side: no
// class is there, every call does nothing and gives no value. Tests install a recording bridge
// that keeps the calls and gives scripted answers or failures.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace android {

// A Java object made through the bridge (NewObject); handle 0 is null. The bridge that made it
// keeps it for the run.
struct JavaObject {
  int64_t handle = 0;
  bool operator==(const JavaObject&) const = default;
};

// A value passed to or returned by a Java method; monostate: none (void, or nothing there).
using JavaValue = std::variant<std::monostate, bool, int32_t, int64_t, double, std::string, JavaObject>;

// A failure raised on the Java side, passed to the caller.
class JavaException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  // Calls a static method of a Java class. Throws JavaException when the Java side fails.
  virtual JavaValue CallStatic(std::string_view className, std::string_view method,
                               const std::vector<JavaValue>& args = {}) = 0;
  // Calls a method of the current activity.
  virtual JavaValue CallActivity(std::string_view method, const std::vector<JavaValue>& args = {}) = 0;
  // Makes an object of a Java class with its constructor without arguments (null: no such class).
  virtual JavaObject NewObject(std::string_view className) = 0;
  // Calls a method of an object the bridge made. Throws JavaException when the Java side fails.
  virtual JavaValue CallObject(JavaObject object, std::string_view method,
                               const std::vector<JavaValue>& args = {}) = 0;

  // The installed bridge (the desktop one unless another was installed).
  static JavaBridge& Current();
  // Installs a bridge; null puts the desktop one back.
  static void SetCurrent(std::shared_ptr<JavaBridge> bridge);
};

// A device without the app's Java side.
class DesktopJavaBridge : public JavaBridge {
 public:
  JavaValue CallStatic(std::string_view, std::string_view, const std::vector<JavaValue>&) override {
    return {};
  }
  JavaValue CallActivity(std::string_view, const std::vector<JavaValue>&) override { return {}; }
  JavaObject NewObject(std::string_view) override { return {}; }
  JavaValue CallObject(JavaObject, std::string_view, const std::vector<JavaValue>&) override { return {}; }
};

// Keeps every call; answers what was scripted for the class and method, else no value.
class RecordingJavaBridge : public JavaBridge {
 public:
  static constexpr std::string_view kActivity = "<activity>";  // the class name of activity calls

  struct Call {
    std::string className;  // kActivity for a method of the current activity
    std::string method;
    std::vector<JavaValue> args;
    bool operator==(const Call&) const = default;
  };

  JavaValue CallStatic(std::string_view className, std::string_view method,
                       const std::vector<JavaValue>& args = {}) override;
  JavaValue CallActivity(std::string_view method, const std::vector<JavaValue>& args = {}) override;
  // Objects are numbered from 1 in the order made; each keeps its class and the calls made on it.
  JavaObject NewObject(std::string_view className) override;
  JavaValue CallObject(JavaObject object, std::string_view method,
                       const std::vector<JavaValue>& args = {}) override;

  struct Object {
    std::string className;
    std::vector<Call> calls;  // className empty; in the order made
  };
  // An object the bridge made, or null.
  const Object* ObjectOf(const JavaValue& value) const;

  // Scripts the answer of a method (className kActivity for the activity).
  void Answer(std::string_view className, std::string_view method, JavaValue value);
  // Scripts a failure: the call is kept, then throws JavaException with the message.
  void Fail(std::string_view className, std::string_view method, std::string message);

  const std::vector<Call>& calls() const { return m_calls; }

 private:
  struct Script {
    JavaValue value;
    std::optional<std::string> failure;  // set: the call throws with this message
  };
  JavaValue Run(std::string_view className, std::string_view method, const std::vector<JavaValue>& args);

  std::vector<Call> m_calls;                                        // in the order made
  std::vector<Object> m_objects;                                    // handle n at n - 1
  std::map<std::pair<std::string, std::string>, Script> m_scripts;  // by class and method
};

}  // namespace android

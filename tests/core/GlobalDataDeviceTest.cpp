/*
 * Checks where the device id and the advertising id come from: the Java side when it answers,
 * otherwise the engine's own identifier. A recording bridge plays the Java side and counts the
 * calls, which shows whether a read came from the stored value. Both ids live in static storage
 * behind GlobalData, so tests clear them where a fresh read matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "core/GlobalData.h"
#include "platform/android/JavaBridge.h"
#include "platform/engine/SystemInfo.h"

namespace {

using android::RecordingJavaBridge;
using Call = RecordingJavaBridge::Call;

class GlobalDataDeviceTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::SystemInfo::SetDeviceUniqueIdentifier("engine-id");
    android::JavaBridge::SetCurrent(java);
  }
  void TearDown() override {
    android::JavaBridge::SetCurrent(nullptr);
    engine::SystemInfo::SetDeviceUniqueIdentifier("");
  }

  std::shared_ptr<RecordingJavaBridge> java = std::make_shared<RecordingJavaBridge>();
};

// Two reads cost one Java call because the first stores its result. A value set afterwards
// replaces the stored one.
TEST_F(GlobalDataDeviceTest, TheDeviceIdIsTheJavaSidesOnceReadAndSetByTheLogin) {
  java->Answer(RecordingJavaBridge::kActivity, "QyrGetDeviceUid", std::string("java-uid"));
  EXPECT_EQ(GlobalData::DeviceID(), "java-uid");
  EXPECT_EQ(GlobalData::DeviceID(), "java-uid");
  EXPECT_EQ(java->calls().size(), 1u);  // cached
  GlobalData::SetDeviceID("account-7");
  EXPECT_EQ(GlobalData::DeviceID(), "account-7");
}

TEST_F(GlobalDataDeviceTest, WithoutTheJavaMethodTheFirstReadFailsAndLeavesTheEngineId) {
  java->Fail(RecordingJavaBridge::kActivity, "QyrGetDeviceUid", "java.lang.NoSuchMethodError");
  // The exception reaches the caller, but the engine id has to be stored by then: the next read
  // returns it without asking Java again, as the single recorded call shows.
  EXPECT_THROW(GlobalData::DeviceID(), android::JavaException);
  EXPECT_EQ(GlobalData::DeviceID(), "engine-id");
  EXPECT_EQ(java->calls().size(), 1u);
}

TEST_F(GlobalDataDeviceTest, ADeviceWithoutTheServicesGivesTheEngineIdForBoth) {
  android::JavaBridge::SetCurrent(nullptr);
  EXPECT_EQ(GlobalData::DeviceID(), "engine-id");
  EXPECT_EQ(GlobalData::GaidID(), "engine-id");
}

TEST_F(GlobalDataDeviceTest, TheAdvertisingIdIsTheAndroidIdAndNeverFails) {
  java->Answer("android.provider.Settings$Secure", "getString", std::string("a1b2"));
  EXPECT_EQ(GlobalData::GaidID(), "a1b2");
  // The content resolver is fetched first and handed on as the first argument. No answer was
  // prepared for it, so an empty JavaValue is what getString receives.
  EXPECT_THAT(java->calls(), testing::ElementsAre(
                                 Call{std::string(RecordingJavaBridge::kActivity), "getContentResolver", {}},
                                 Call{"android.provider.Settings$Secure",
                                      "getString",
                                      {android::JavaValue(), std::string("android_id")}}));

  // Drops the stored id, otherwise the next read would return a1b2 and not reach the failing call.
  // Here the failure is swallowed, in contrast to the device id.
  GlobalData::m_GaidId().clear();
  java->Fail("android.provider.Settings$Secure", "getString", "java.lang.SecurityException");
  EXPECT_EQ(GlobalData::GaidID(), "engine-id");
}

TEST_F(GlobalDataDeviceTest, InitDeviceIdReadsBothIdsFromTheDevice) {
  GlobalData::m_DeviceID().clear();
  GlobalData::m_GaidId().clear();
  java->Answer(RecordingJavaBridge::kActivity, "QyrGetDeviceUid", std::string("java-uid"));
  java->Answer("android.provider.Settings$Secure", "getString", std::string("a1b2"));
  GlobalData::InitDeviceId();
  EXPECT_EQ(GlobalData::m_DeviceID(), "java-uid");
  EXPECT_EQ(GlobalData::m_GaidId(), "a1b2");
  // Empties the static storage so these ids are not left behind for a later reader.
  GlobalData::m_DeviceID().clear();
  GlobalData::m_GaidId().clear();
}

}  // namespace

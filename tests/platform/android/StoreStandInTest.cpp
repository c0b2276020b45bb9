// The store stand-in's file of owned purchases as the device keeps it between starts: its order
// counter is read as a whole number, and a file whose counter is not a whole number of the
// counter's range is refused and left as it is.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/android/StoreStandIn.h"
#include "platform/engine/Debug.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kOwned = "owned.json";

// The counter is pasted in as raw JSON, so a case can supply a quoted string, `null` or an array
// as easily as a number.
std::string OwnedFileWith(const std::string& nextOrder) {
  return R"({"nextOrder": )" + nextOrder + R"(, "owned": []})";
}

// Being whole in value is not enough: "7.0" and "2e3" are refused for their spelling. Zero and
// negatives are refused too, and 9223372036854775808 is one above the largest signed 64-bit
// number.
TEST(StoreStandIn, AnOrderCounterThatIsNoWholeNumberOfItsRangeIsRefusedAndTheFileKept) {
  const char* refused[] = {
      "1e300", "-1e300", "1.5",  "7.0", "2e3", "0", "-4", "9223372036854775808", "18446744073709551616",
      "\"7\"", "null",   "true", "[7]",
  };
  for (const char* nextOrder : refused) {
    SCOPED_TRACE(nextOrder);
    testsupport::TempFolder device;
    const std::string text = OwnedFileWith(nextOrder);
    device.Write(kOwned, text);
    engine::LogCapture log;
    android::StoreStandIn store({(device.Path() / kOwned).string(), "key"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot be read"));
    EXPECT_TRUE(log.Contains("nextOrder"));
    store.CallActivity("QyrPayApi", {std::string("gold_0"), std::string("payload")});
    EXPECT_EQ(store.OwnedOrders(), std::vector<std::string>{"GPA.0000-1"});
    EXPECT_EQ(device.Read(kOwned), text);  // never overwritten
  }
}

TEST(StoreStandIn, AWholeOrderCounterGoesOnWhereTheFileLeftIt) {
  struct Case {
    const char* nextOrder;
    const char* order;
  };
  const Case cases[] = {
      {"1", "GPA.0000-1"},
      {"7", "GPA.0000-7"},
      {"9223372036854775806", "GPA.0000-9223372036854775806"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nextOrder);
    testsupport::TempFolder device;
    device.Write(kOwned, OwnedFileWith(c.nextOrder));
    engine::LogCapture log;
    android::StoreStandIn store({(device.Path() / kOwned).string(), "key"});
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "cannot be read"));
    store.CallActivity("QyrPayApi", {std::string("gold_0"), std::string("payload")});
    EXPECT_EQ(store.OwnedOrders(), std::vector<std::string>{c.order});
    android::StoreStandIn again({(device.Path() / kOwned).string(), "key"});  // the next start
    EXPECT_EQ(again.OwnedOrders(), std::vector<std::string>{c.order});
  }
}

// 9223372036854775806 is the last order given out. The counter behind it can go no higher than
// 9223372036854775807, and one step more would write a number that the next start refuses.
TEST(StoreStandIn, ACounterAtItsLastValueRefusesFurtherPurchasesAndKeepsTheFileReadable) {
  testsupport::TempFolder device;
  device.Write(kOwned, OwnedFileWith("9223372036854775806"));
  const std::string file = (device.Path() / kOwned).string();
  {
    android::StoreStandIn store({file, "key"});
    store.CallActivity("QyrPayApi", {std::string("gold_0"), std::string("payload")});
    // Captured only from the second purchase on, so the error found belongs to "gold_1".
    engine::LogCapture log;
    store.CallActivity("QyrPayApi", {std::string("gold_1"), std::string("payload")});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no order number is left"));
    EXPECT_EQ(store.OwnedOrders(), std::vector<std::string>{"GPA.0000-9223372036854775806"});
  }
  engine::LogCapture log;
  // A new start reads the file back, which shows that the refused purchase changed neither the
  // counter nor the list.
  android::StoreStandIn again({file, "key"});
  EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "cannot be read"));
  EXPECT_EQ(again.OwnedOrders(), std::vector<std::string>{"GPA.0000-9223372036854775806"});
}

}  // namespace

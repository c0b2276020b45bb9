#include <gtest/gtest.h>

#include "core/Global.h"
#include "data/LoadTableData.h"
#include "platform/engine/Debug.h"
#include "tests/data/TableFixture.h"

namespace {

class GlobalConstants : public ::testing::Test {
 protected:
  void SetUp() override {
    source = tabletest::UseMemoryTables();
    source->SetTable("data_config", R"(<Data name="hero_max_lv" value="60"/><Data name="padded" value=" 7"/>)"
                                    R"(<Data name="bad" value="12a"/><Data name="huge" value="3000000000"/>)"
                                    R"(<Data name="empty" value=""/><Data name="negative" value="-4"/>)");
    LoadTableData::Instance().LoadAllTable();
  }
  std::shared_ptr<tabletest::MemoryTableSource> source;
};

TEST_F(GlobalConstants, IntegerValues) {
  const struct {
    const char* key;
    int expected;
    bool logsError;
  } cases[] = {
      {"hero_max_lv", 60, false}, {"padded", 7, false}, {"negative", -4, false}, {"empty", 0, false},
      {"absent", 0, false},       {"bad", 0, true},     {"huge", 0, true},
  };
  for (const auto& c : cases) {
    engine::LogCapture capture;
    EXPECT_EQ(Global::getIntConstantConfigParam(c.key), c.expected) << c.key;
    EXPECT_EQ(capture.Contains(engine::LogLevel::Error, std::string("转换 int->") + c.key + "错误"),
              c.logsError)
        << c.key;
  }
}

TEST_F(GlobalConstants, PresentValuesAreCachedAbsentOnesAreNot) {
  EXPECT_EQ(Global::getConstantConfigParam("hero_max_lv"), "60");
  EXPECT_EQ(Global::getConstantConfigParam("absent"), "");
  EXPECT_EQ(Global::getConstantConfigParam("absent"), "");
  EXPECT_EQ(Global::DicConstantConfig.count("absent"), 0u);

  source->SetTable("data_config",
                   R"(<Data name="hero_max_lv" value="80"/><Data name="absent" value="now"/>)");
  LoadTableData::Instance().LoadAllTable();
  EXPECT_EQ(Global::getConstantConfigParam("hero_max_lv"), "60");  // the value read first stays
  EXPECT_EQ(Global::getConstantConfigParam("absent"), "now");      // read from the table again
}

}  // namespace

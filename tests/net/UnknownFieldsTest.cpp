/*
 * Compares NoUnknownFields with the record's own unknown_fields().empty() over ten histories of a
 * record. Each history is built in place and stored as a labelled copy, and one loop then checks
 * them against a list of answers that runs in the same order.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "net/proto/common.pb.h"
#include "net/records/UnknownFields.h"

namespace {

// A record's bytes with a field its type does not know (number 9) after its own.
std::string WithUnknownField() {
  common::ItemSpec spec;
  spec.set_itemid(4);
  // Number 9 as a varint is tag 48 (9 * 8 + 0) and value 03, so the serialized bytes carry 48 03
  // in addition to itemid.
  spec.mutable_unknown_fields()->AddVarint(9, 3);
  return spec.SerializeAsString();
}

// NoUnknownFields answers as unknown_fields().empty() does, whether the record never held an
// unknown field, holds some, or held some that were cleared since.
TEST(UnknownFields, NoUnknownFieldsAnswersAsTheRecordsOwnSetDoes) {
  std::vector<std::pair<const char*, common::ItemSpec>> cases;
  cases.emplace_back("made empty", common::ItemSpec());
  common::ItemSpec set;
  set.set_itemid(4);
  set.set_itemcount(5);
  cases.emplace_back("fields set", set);
  common::ItemSpec parsed;
  EXPECT_TRUE(parsed.ParseFromString(set.SerializeAsString()));
  cases.emplace_back("parsed, all fields known", parsed);
  common::ItemSpec unknown;
  EXPECT_TRUE(unknown.ParseFromString(WithUnknownField()));
  cases.emplace_back("parsed with an unknown field", unknown);
  common::ItemSpec copied(unknown);
  cases.emplace_back("copied from one with an unknown field", copied);
  common::ItemSpec cleared(unknown);
  cleared.Clear();
  cases.emplace_back("an unknown field cleared with the record", cleared);
  common::ItemSpec emptied(unknown);
  emptied.mutable_unknown_fields()->Clear();
  cases.emplace_back("the unknown fields alone cleared", emptied);
  common::ItemSpec touched;
  // Asking for the mutable set may allocate it, so a check that only looked for its existence
  // would answer wrongly here.
  touched.mutable_unknown_fields();
  cases.emplace_back("its set asked for and left empty", touched);
  common::ItemSpec reparsed(unknown);
  // ParseFromString clears the record before reading, which drops the unknown field copied in
  // above.
  EXPECT_TRUE(reparsed.ParseFromString(set.SerializeAsString()));
  cases.emplace_back("parsed again without one", reparsed);
  common::ItemSpec assigned(set);
  assigned = unknown;
  cases.emplace_back("assigned one with an unknown field", assigned);

  const std::vector<bool> expected = {true, true, true, false, false, true, true, true, true, false};
  ASSERT_EQ(cases.size(), expected.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto& [name, record] = cases[i];
    // The first check compares with protobuf, the second with a fixed answer, so both going wrong
    // together still shows.
    EXPECT_EQ(Network::NoUnknownFields(record), record.unknown_fields().empty()) << name;
    EXPECT_EQ(Network::NoUnknownFields(record), expected[i]) << name;
  }
}

}  // namespace

// Two threads encoding at once while record types reach the codec for the first time: the plan
// of a type is whole before any encoder can see it, and stays as it is afterwards. The tsan
// preset runs this under ThreadSanitizer.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "net/proto/DataHelper.h"
#include "tests/net/proto/WireBytes.h"

namespace {

using google::protobuf::Message;
using Network::DataHelper;

// Holder nests a record with a required number. libprotobuf leaves the unset number out; the wire
// form writes it, which it only does while Holder's plan says that it nests a required number.
constexpr const char* kHolderFile = R"(
  name: "holder.proto" package: "holder" syntax: "proto2"
  message_type {
    name: "Need"
    field { name: "need" number: 1 label: LABEL_REQUIRED type: TYPE_INT32 }
    field { name: "other" number: 2 label: LABEL_OPTIONAL type: TYPE_INT32 }
  }
  message_type {
    name: "Holder"
    field { name: "inner" number: 1 label: LABEL_OPTIONAL type: TYPE_MESSAGE type_name: ".holder.Need" }
  }
)";
constexpr const char* kHolderBody = "0A 04 08 00 10 05";  // libprotobuf alone: 0A 02 10 05

// A pool of its own per copy, so that each copy's types are new to the codec.
class HolderTypes {
 public:
  // A copy kept for the rest of the process, as the codec keeps the plans of its types (found by
  // the descriptor's address): a type of a later test made at a freed descriptor's address would
  // be written by the plan of one of these.
  static HolderTypes& New() {
    static auto& kept = *new std::vector<std::unique_ptr<HolderTypes>>();
    return *kept.emplace_back(std::make_unique<HolderTypes>());
  }

  HolderTypes() {
    google::protobuf::FileDescriptorProto file;
    if (!google::protobuf::TextFormat::ParseFromString(kHolderFile, &file))
      throw std::runtime_error("holder file");
    m_pool.BuildFile(file);
  }
  std::unique_ptr<Message> MakeHolder() {
    std::unique_ptr<Message> holder(
        m_factory.GetPrototype(m_pool.FindMessageTypeByName("holder.Holder"))->New());
    Message* inner = holder->GetReflection()->MutableMessage(holder.get(), holder->GetDescriptor()->field(0));
    inner->GetReflection()->SetInt32(inner, inner->GetDescriptor()->FindFieldByName("other"), 5);
    return holder;
  }

 private:
  google::protobuf::DescriptorPool m_pool;
  google::protobuf::DynamicMessageFactory m_factory{&m_pool};
};

std::string Encode(const Message& record) {
  return wiretest::ToHex(DataHelper::EncodeRecord(record).value());
}

TEST(EncoderThreads, PlansOfNewTypesNeverChangeWhatAnotherThreadEncodes) {
  constexpr int kFreshTypesPerThread = 150;
  constexpr int kEncodesPerFreshType = 20;
  std::vector<HolderTypes*> pools;
  for (int i = 0; i < 1 + 2 * kFreshTypesPerThread; ++i) pools.push_back(&HolderTypes::New());
  ASSERT_EQ(Encode(*pools[0]->MakeHolder()), kHolderBody);

  // Each thread encodes a record of the planned type over and over, and between rounds one of a
  // type that the codec has not planned yet (whose plan is built while the other thread encodes).
  auto encoder = [&](int first, int& wrong) {
    const auto planned = pools[0]->MakeHolder();
    for (int i = 0; i < kFreshTypesPerThread; ++i) {
      if (Encode(*pools[first + i]->MakeHolder()) != kHolderBody) ++wrong;
      for (int k = 0; k < kEncodesPerFreshType; ++k)
        if (Encode(*planned) != kHolderBody) ++wrong;
    }
  };
  int wrongA = 0;
  int wrongB = 0;
  std::thread a(encoder, 1, std::ref(wrongA));
  std::thread b(encoder, 1 + kFreshTypesPerThread, std::ref(wrongB));
  a.join();
  b.join();
  EXPECT_EQ(wrongA, 0);
  EXPECT_EQ(wrongB, 0);
}

}  // namespace

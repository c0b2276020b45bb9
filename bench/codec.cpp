// The body codec against plain libprotobuf on a large login reply (200 buildings, 100 items,
// 50 heroes). "Codec" rows go through DataHelper; "Plain" rows call libprotobuf directly on the
// same record in the same run, and each Codec row shows its CPU time over its Plain row's as
// "ratio" (repetitions: the median row over the Plain median). CPU time, not wall time, so that
// a loaded machine's preemptions stay out of the ratio.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "net/proto/DataHelper.h"
#include "net/proto/response.pb.h"

namespace {

using Network::DataHelper;

enum class Shape {
  WireForm,          // only values that differ from their defaults are set
  WireFormZeros,     // the same with 00 bytes on the wire (repeated zeros, an empty nested record)
  ExplicitDefaults,  // every building and hero also holds a field set to 0 explicitly
  TextZeros,         // in wire form, with 00 bytes inside its texts
};

// A login reply of the given shape.
response::LoginResponse MakeLoginResponse(Shape shape) {
  const bool explicitDefaults = shape == Shape::ExplicitDefaults;
  response::LoginResponse reply;
  reply.set_gameuid(1234567890123LL);
  reply.set_x(321);
  reply.set_y(654);
  reply.set_power(987654321LL);
  reply.set_servertime(1700000000);
  auto* resource = reply.mutable_resource();
  resource->set_food(5000000);
  resource->set_stone(2500000);
  resource->set_ore(120000);
  resource->set_wood(4400000);
  resource->set_gold(880);
  auto* profile = reply.mutable_profile();
  profile->set_viplevel(7);
  profile->set_name("Commander");
  profile->set_lang("en");
  for (int i = 0; i < 200; ++i) {
    auto* building = reply.add_buildings();
    building->set_position(i + 1);
    building->set_level(1 + i % 30);
    building->set_itemid(100000 + i * 7);
    if (i % 9 == 0) building->set_state(2);
    if (i % 9 == 0) building->set_finishtime(1700003600 + i);
    if (explicitDefaults) building->set_state(building->state());
  }
  for (int i = 0; i < 100; ++i) {
    auto* item = reply.mutable_items()->add_items();
    item->set_itemid(200000 + i);
    item->set_itemcount(1 + i * 3);
  }
  for (int i = 0; i < 50; ++i) {
    auto* hero = reply.add_userherolist();
    hero->set_heroid(300 + i);
    hero->set_heroexp(10000LL * (i + 1));
    hero->set_quality(1 + i % 5);
    hero->set_level(1 + i % 60);
    hero->set_equipslot1(400000 + i);
    hero->set_might(5000 + i * 11);
    hero->set_rank(1 + i % 4);
    if (explicitDefaults) hero->set_state(0);
  }
  if (shape == Shape::WireFormZeros) {
    for (int i = 0; i < 20; ++i) reply.add_pvelevelmax(i % 4);
    reply.mutable_energyinfo();
  }
  if (shape == Shape::TextZeros) {
    using namespace std::string_literals;
    profile->set_name("Comm\0nder"s);
    for (int i = 0; i < 30; ++i) {
      auto* tutorial = reply.add_tutorialinfo();
      tutorial->set_type("step" + std::to_string(i));
      tutorial->set_details("\x01\0\x02\0"s + std::to_string(i * 13));
    }
  }
  return reply;
}

void PlainSerialize(benchmark::State& state, Shape shape) {
  const response::LoginResponse reply = MakeLoginResponse(shape);
  for (auto _ : state) {
    std::string body;
    reply.SerializeToString(&body);
    benchmark::DoNotOptimize(body);
  }
}

void CodecEncode(benchmark::State& state, Shape shape) {
  const response::LoginResponse reply = MakeLoginResponse(shape);
  for (auto _ : state) {
    auto body = DataHelper::EncodeRecord(reply);
    benchmark::DoNotOptimize(body);
  }
  state.counters["bytes"] = static_cast<double>(DataHelper::EncodeRecord(reply)->size());
}

// With the zlib step, as the body goes on the wire.
void CodecObjectToBytes(benchmark::State& state) {
  const response::LoginResponse reply = MakeLoginResponse(Shape::WireForm);
  bool zip = false;
  for (auto _ : state) {
    auto body = DataHelper::ObjectToBytes(reply, zip);
    benchmark::DoNotOptimize(body);
  }
  state.counters["bytes"] = static_cast<double>(DataHelper::ObjectToBytes(reply, zip).size());
}

void PlainParse(benchmark::State& state) {
  const std::string body = MakeLoginResponse(Shape::WireForm).SerializeAsString();
  for (auto _ : state) {
    response::LoginResponse reply;
    benchmark::DoNotOptimize(reply.ParseFromString(body));
  }
}

void CodecDecode(benchmark::State& state, bool zipped) {
  bool zip = false;
  const auto reply = MakeLoginResponse(Shape::WireForm);
  const auto body = zipped ? DataHelper::ObjectToBytes(reply, zip) : DataHelper::EncodeRecord(reply).value();
  for (auto _ : state) {
    auto decoded = DataHelper::BytesToObject<response::LoginResponse>(body);
    benchmark::DoNotOptimize(decoded);
  }
}

BENCHMARK_CAPTURE(PlainSerialize, wire_form, Shape::WireForm);
BENCHMARK_CAPTURE(CodecEncode, wire_form, Shape::WireForm);
BENCHMARK_CAPTURE(PlainSerialize, wire_form_zeros, Shape::WireFormZeros);
BENCHMARK_CAPTURE(CodecEncode, wire_form_zeros, Shape::WireFormZeros);
BENCHMARK_CAPTURE(PlainSerialize, explicit_defaults, Shape::ExplicitDefaults);
BENCHMARK_CAPTURE(CodecEncode, explicit_defaults, Shape::ExplicitDefaults);
BENCHMARK_CAPTURE(PlainSerialize, text_zeros, Shape::TextZeros);
BENCHMARK_CAPTURE(CodecEncode, text_zeros, Shape::TextZeros);
BENCHMARK(CodecObjectToBytes);
BENCHMARK(PlainParse);
BENCHMARK_CAPTURE(CodecDecode, plain, false);
BENCHMARK_CAPTURE(CodecDecode, zipped, true);

// The console output with a "ratio" counter on each Codec row that has a Plain reference: the
// reference of the same record with the same aggregate (or repetition) name. Rows are held to
// the end, so that the ratio also holds with --benchmark_enable_random_interleaving.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred && run.benchmark_name().starts_with("Plain"))
        m_reference[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    m_held.push_back(runs);
  }

  void Finalize() override {
    for (std::vector<Run>& runs : m_held) {
      for (Run& run : runs) {
        const auto plain = m_reference.find(ReferenceOf(run.benchmark_name()));
        if (!run.error_occurred && plain != m_reference.end() && plain->second > 0)
          run.counters["ratio"] = run.GetAdjustedCPUTime() / plain->second;
      }
      ConsoleReporter::ReportRuns(runs);
    }
    ConsoleReporter::Finalize();
  }

 private:
  static std::string ReferenceOf(const std::string& codecName) {
    for (const auto& [codec, plain] :
         {std::pair{"CodecEncode/", "PlainSerialize/"}, {"CodecDecode/plain", "PlainParse"}})
      if (codecName.starts_with(codec)) return plain + codecName.substr(std::string(codec).size());
    return {};
  }

  std::map<std::string, double> m_reference;
  std::vector<std::vector<Run>> m_held;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

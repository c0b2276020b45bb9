#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LittleEndian.h"

namespace {

// An Ogg page with one packet (the check sum is not read).
std::string Page(std::uint64_t granule, const std::string& packet) {
  std::string page = "OggS";
  page.push_back('\0');
  page.push_back('\2');
  engine::PutLittleEndian(page, granule, 8);
  page.append(12, '\0');  // serial, sequence, check sum
  page.push_back('\1');
  page.push_back(static_cast<char>(packet.size()));
  return page + packet;
}

// The identification packet of a Vorbis stream at a sample rate.
std::string Identification(std::uint32_t rate) {
  std::string packet("\x01vorbis", 7);
  engine::PutLittleEndian(packet, 0, 4);
  packet.push_back('\1');
  engine::PutLittleEndian(packet, rate, 4);
  packet.append(14, '\0');
  return packet;
}

TEST(OggVorbisLength, IsTheLastSamplePositionOverTheRate) {
  struct Case {
    std::string bytes;
    float length;
  };
  const std::string header = Page(0, Identification(22050));
  const Case cases[] = {
      {header + Page(22050 * 3, "x"), 3.0f},
      {header + Page(11025, "x"), 0.5f},
      {header, 0.0f},                                       // nothing after the header
      {Page(0, Identification(0)) + Page(100, "x"), 0.0f},  // no rate: no division
      {header + Page(~std::uint64_t{0}, "x"), 0.0f},        // a page that ends no packet
      {"RIFF....WAVE", 0.0f},                               // not Ogg
      {header.substr(0, 30), 0.0f},                         // cut short
      {"", 0.0f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(engine::OggVorbisLength(c.bytes), c.length) << c.bytes.size();
}

class AudioSourceTest : public testing::Test {
 protected:
  void SetUp() override {
    clip = engine::MakeObject<engine::AudioClip>("clip", Page(0, Identification(100)) + Page(1000, "x"));
    source = engine::GameObject::Create("Agent")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::Ref<engine::AudioClip>(clip));
  }
  engine::Engine eng;
  engine::ObjectPtr<engine::AudioClip> clip;  // 10 s
  engine::Ref<engine::AudioSource> source;
};

TEST_F(AudioSourceTest, ASeekBeyondTheClipWrapsIntoItAndNeverFails) {
  struct Case {
    float seek;
    float time;
  };
  for (const Case c : {Case{4.0f, 4.0f}, {54.0f, 4.0f}, {10.0f, 0.0f}, {-1.0f, 0.0f}}) {
    source->SetTime(c.seek);
    EXPECT_FLOAT_EQ(source->time(), c.time) << c.seek;
  }
  source->SetClip(engine::Ref<engine::AudioClip>(engine::MakeObject<engine::AudioClip>("empty", "")));
  source->SetTime(54.0f);  // a clip of no length: no division
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, AClipPlaysToItsEndUnlessItLoops) {
  source->Play();
  eng.Advance(6.0);
  eng.Advance(6.0);
  EXPECT_FALSE(source->isPlaying());
  source->SetLoop(true);
  source->Play();
  eng.Advance(6.0);
  eng.Advance(6.0);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 2.0f, 1e-4);
}

}  // namespace

#include "platform/engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/engine/LittleEndian.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {

constexpr std::string_view kPageMagic = "OggS";
constexpr size_t kGranuleOffset = 6;    // in a page header
constexpr size_t kPageHeaderSize = 27;  // up to the segment table
constexpr std::string_view kVorbisId = "\x01vorbis";
constexpr size_t kRateOffset = 12;  // in the identification packet

}  // namespace

float OggVorbisLength(std::string_view bytes) {
  if (bytes.substr(0, kPageMagic.size()) != kPageMagic || bytes.size() < kPageHeaderSize) return 0.0f;
  const size_t packet = kPageHeaderSize + static_cast<unsigned char>(bytes[kPageHeaderSize - 1]);
  if (bytes.size() < packet + kRateOffset || bytes.substr(packet, kVorbisId.size()) != kVorbisId) return 0.0f;
  std::uint32_t rate = 0;
  ByteReader header(bytes.substr(packet + kRateOffset));
  if (!header.U32(rate) || rate == 0) return 0.0f;
  // The last page carries the position of the last sample.
  const size_t last = bytes.rfind(kPageMagic);
  std::uint64_t granule = 0;
  ByteReader page(bytes.substr(last + kGranuleOffset));
  if (!page.U64(granule) || granule == ~std::uint64_t{0}) return 0.0f;  // all ones: a page ending no packet
  return static_cast<float>(static_cast<double>(granule) / rate);
}

void AudioSource::SetClip(Ref<AudioClip> clip) {
  m_clip = std::move(clip);
  m_playing = false;
  m_time = 0.0f;
}

void AudioSource::SetVolume(float value) {
  m_volume = std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::Play() {
  m_time = 0.0f;
  m_playing = static_cast<bool>(m_clip);
}

void AudioSource::Stop() {
  m_playing = false;
  m_time = 0.0f;
}

void AudioSource::SetTime(float seconds) {
  const float length = m_clip ? m_clip->length() : 0.0f;
  if (!(length > 0.0f) || !(seconds > 0.0f)) {
    m_time = 0.0f;
    return;
  }
  m_time = seconds < length ? seconds : std::fmod(seconds, length);
}

void AudioSource::Update() {
  if (!m_playing) return;
  if (!m_clip) {
    m_playing = false;
    return;
  }
  const float length = m_clip->length();
  m_time += Time::unscaledDeltaTime();
  if (m_time < length) return;
  if (m_loop && length > 0.0f) {
    m_time = std::fmod(m_time, length);
  } else {
    m_playing = false;
    m_time = 0.0f;
  }
}

}  // namespace engine

#include "core/Common_Base/RC4Helper.h"

#include <array>
#include <utility>

#include "platform/engine/EngineException.h"

namespace Common_Base {

namespace {

std::span<const uint8_t> BytesOf(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

void RC4Helper::RC4(std::span<uint8_t> bytesData, size_t offset, size_t count, std::span<const uint8_t> key) {
  if (key.empty()) throw engine::EngineException("RC4: the key must not be empty");
  if (offset > bytesData.size() || count > bytesData.size() - offset)
    throw engine::IndexOutOfRangeException();

  std::array<uint8_t, 256> state;
  for (size_t i = 0; i < state.size(); ++i) state[i] = static_cast<uint8_t>(i);
  for (size_t i = 0, j = 0; i < state.size(); ++i) {
    j = (j + state[i] + key[i % key.size()]) & 0xFF;
    std::swap(state[i], state[j]);
  }

  size_t i = 0;
  size_t j = 0;
  for (uint8_t& byte : bytesData.subspan(offset, count)) {
    i = (i + 1) & 0xFF;
    j = (j + state[i]) & 0xFF;
    std::swap(state[i], state[j]);
    byte ^= state[(state[i] + state[j]) & 0xFF];
  }
}

void RC4Helper::RC4(std::span<uint8_t> bytesData, size_t offset, size_t count, std::string_view key) {
  RC4(bytesData, offset, count, BytesOf(key));
}

void RC4Helper::RC4(std::span<uint8_t> bytesData, std::span<const uint8_t> key) {
  RC4(bytesData, 0, bytesData.size(), key);
}

void RC4Helper::RC4(std::span<uint8_t> bytesData, std::string_view key) {
  RC4(bytesData, 0, bytesData.size(), BytesOf(key));
}

void RC4Helper::RC4(std::string& bytesData, std::string_view key) {
  RC4({reinterpret_cast<uint8_t*>(bytesData.data()), bytesData.size()}, key);
}

}  // namespace Common_Base

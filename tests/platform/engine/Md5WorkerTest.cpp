#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/Md5Worker.h"

namespace {

std::string Bytes(std::size_t n, char seed) {
  std::string bytes(n, '\0');
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(seed + static_cast<char>(i * 7));
  return bytes;
}

// The digest of pieces hashed behind the caller is the digest of their bytes in order, also for
// pieces past the bound on what may wait, and it starts again after each digest.
TEST(Md5Worker, DigestsThePiecesInOrderAndStartsAgainAfterEachDigest) {
  engine::Md5Worker worker;
  EXPECT_EQ(worker.HexDigest(), engine::Md5::Of(""));
  const std::string large = Bytes(engine::Md5Worker::kMaxPendingBytes + 3, 'a');
  std::string whole;
  for (const std::string& piece :
       {Bytes(1, 'x'), Bytes(256 * 1024, 'y'), large, std::string(), Bytes(5000, 'z')}) {
    worker.Update(piece);
    whole += piece;
  }
  EXPECT_EQ(worker.HexDigest(), engine::Md5::Of(whole));
  worker.Update("abc");
  EXPECT_EQ(worker.HexDigest(), engine::Md5::Of("abc"));
}

// Pieces still waiting when the worker goes are dropped, not hashed into a freed digest.
TEST(Md5Worker, GoesWithPiecesStillWaiting) {
  auto worker = std::make_unique<engine::Md5Worker>();
  for (int i = 0; i < 8; ++i) worker->Update(Bytes(1 << 20, 'w'));
  worker.reset();
}

}  // namespace

/*
 * Reads table files whole, converts them to or from their XOR-enciphered form and writes them
 * back. Encipher and DecryptTableByBytes convert in memory, and the file and folder functions wrap
 * them. IsEnciphered tells the two forms apart by comparing the first bytes with the marker
 * enciphered under the current key, so a file enciphered with another key counts as plain text.
 * Key and folder are static state: SetKey must come before enciphering, and SetDataFolder before
 * the bulk calls.
 */
#include "TableEncrypt.h"

#include <algorithm>
#include <random>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "platform/engine/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  auto bytes = engine::ReadWholeFile(path);
  if (!bytes) throw std::runtime_error("cannot read " + path.string());
  return std::move(*bytes);
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
  if (auto error = engine::WriteFileAtomically(path.string(), bytes)) throw std::runtime_error(*error);
}

bool IsTableFile(const fs::path& path) {
  return path.extension() == ".txt";
}

// The ".txt" files of the table folder, in name order.
std::vector<fs::path> TableFiles() {
  std::error_code error;
  fs::directory_iterator entries(TableEncrypt::TablePath(), error);
  if (error)
    throw std::runtime_error("cannot read the folder " + TableEncrypt::TablePath().string() + ": " +
                             error.message());
  // The list is complete before a caller rewrites the files, so replacing them cannot disturb the
  // iteration.
  std::vector<fs::path> files;
  for (const auto& entry : entries)
    if (entry.is_regular_file() && IsTableFile(entry.path())) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

std::string EncipheredMarker() {
  std::string marker(TableEncrypt::m_FlagStr);
  TableEncrypt::XorEncrypt(marker);
  return marker;
}

}  // namespace

void TableEncrypt::SetKey(std::string key) {
  if (key.empty()) throw std::invalid_argument("the table key is empty");
  s_Key = std::move(key);
  s_KeySize = s_Key.size();
}

void TableEncrypt::SetDataFolder(const fs::path& dataFolder) {
  m_TalbePath = dataFolder / "Resources" / "Tables";
}

// With a three-byte key, byte 4 is XORed with key byte 1 (4 % 3). An n past the end is cut to the
// length.
void TableEncrypt::_Xor(std::string& bytes, std::size_t n) {
  if (s_KeySize == 0) throw std::logic_error("no table key set");
  n = std::min(n, bytes.size());
  for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<char>(bytes[i] ^ s_Key[i % s_KeySize]);
}

std::string TableEncrypt::Encipher(std::string_view text) {
  std::random_device seed;
  std::mt19937 random(seed());
  std::uniform_int_distribution<int> padding(0, 254);
  std::string out = EncipheredMarker();
  out.reserve(kHeaderLength + text.size());
  for (std::size_t i = 0; i < kPaddingLength; ++i) out.push_back(static_cast<char>(padding(random)));
  std::string body(text);
  XorEncrypt(body);
  return out + body;
}

// The length test comes first, so input under 32 bytes gives false even when no key is set.
bool TableEncrypt::IsEnciphered(std::string_view bytes) {
  return bytes.size() >= m_FlagLength && bytes.substr(0, m_FlagLength) == EncipheredMarker();
}

// A throw part way leaves the earlier files enciphered; a second run with the same key skips them
// and continues.
int TableEncrypt::EncryptAllTables() {
  int count = 0;
  for (const fs::path& file : TableFiles()) {
    const std::string bytes = ReadBytes(file);
    if (IsEnciphered(bytes)) continue;  // enciphering twice would hide the text behind two layers
    WriteBytes(file, Encipher(bytes));
    ++count;
  }
  return count;
}

bool TableEncrypt::EncryptTables(const fs::path& inFile, const fs::path& outFile) {
  std::error_code error;
  if (!fs::is_regular_file(inFile, error)) return false;
  WriteBytes(outFile, Encipher(ReadBytes(inFile)));
  return true;
}

int TableEncrypt::DecryptTableByPathFunc() {
  int count = 0;
  for (const fs::path& file : TableFiles()) {
    const std::string bytes = ReadBytes(file);
    if (!IsEnciphered(bytes)) continue;
    WriteBytes(file, DecryptTableByBytes(bytes));
    ++count;
  }
  return count;
}

std::string TableEncrypt::DecryptTableByPath(const fs::path& path) {
  std::error_code error;
  if (!IsTableFile(path) || !fs::is_regular_file(path, error)) return {};
  return DecryptTableByBytes(ReadBytes(path));
}

std::string TableEncrypt::DecryptTableByBytes(std::string_view bytes) {
  if (!IsEnciphered(bytes)) return std::string(bytes);
  // substr throws when its start lies past the end, hence the test: 150 bytes yield the 18 from
  // position 132, 40 bytes yield none.
  std::string body(bytes.size() > kHeaderLength ? bytes.substr(kHeaderLength) : std::string_view());
  XorDecrypt(body);
  return body;
}

// Enciphering and deciphering of table source files.
//
// An enciphered file is: the marker's bytes XOR-enciphered (32 bytes), 100 random bytes, then
// the table text's bytes XOR-enciphered. The XOR runs from key position 0 for the marker and
// again for the text. A file that does not start with the enciphered marker is plain text.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TableEncrypt {
 public:
  // The marker that identifies an enciphered file.
  static constexpr std::string_view m_FlagStr = "b7e04c2a9f15d8631e6a0c4b72f9d5a8";
  static constexpr std::size_t m_FlagLength = m_FlagStr.size();
  static constexpr std::size_t kPaddingLength = 100;                           // random bytes after it
  static constexpr std::size_t kHeaderLength = m_FlagLength + kPaddingLength;  // before the text

  // Sets the key (its bytes as given). An empty key is refused with std::invalid_argument.
  static void SetKey(std::string key);
  // The folder of the bulk operations: the data folder + "/Resources/Tables".
  static void SetDataFolder(const std::filesystem::path& dataFolder);
  static const std::filesystem::path& TablePath() { return m_TalbePath; }

  // XORs the first n bytes with the key from position 0. Enciphering and deciphering are the
  // same operation.
  static void _Xor(std::string& bytes, std::size_t n);
  static void XorEncrypt(std::string& bytes) { _Xor(bytes, bytes.size()); }
  static void XorDecrypt(std::string& bytes) { _Xor(bytes, bytes.size()); }

  // The enciphered form of the text.
  static std::string Encipher(std::string_view text);
  // Whether the bytes start with the enciphered marker.
  static bool IsEnciphered(std::string_view bytes);

  // Enciphers every ".txt" file of the table folder in place; files already enciphered are left
  // as they are. Returns how many were enciphered. Throws std::runtime_error when the folder
  // cannot be read or a file cannot be written.
  static int EncryptAllTables();
  // Writes the enciphered form of inFile to outFile (created or replaced); false, and nothing
  // written, when inFile does not exist. Throws std::runtime_error when writing fails.
  static bool EncryptTables(const std::filesystem::path& inFile, const std::filesystem::path& outFile);
  // Replaces every enciphered ".txt" file of the table folder by its text; plain ones are left.
  // Returns how many were deciphered. Throws as EncryptAllTables.
  static int DecryptTableByPathFunc();
  // The text of a ".txt" file: deciphered when enciphered, else the file's bytes as they are;
  // the empty text when the file is missing or not ".txt".
  static std::string DecryptTableByPath(const std::filesystem::path& path);
  // The same for bytes in memory. Input shorter than the marker is plain text and passes
  // through; an enciphered input cut short in its random bytes has an empty text.
  static std::string DecryptTableByBytes(std::string_view bytes);

 private:
  static inline std::string s_Key;                  // the key's bytes
  static inline std::size_t s_KeySize = 0;          // its length
  static inline std::filesystem::path m_TalbePath;  // folder of the bulk operations
};

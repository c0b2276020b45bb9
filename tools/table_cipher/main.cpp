// table_cipher: enciphers and deciphers table source files.
//
//   table_cipher [--key-file FILE] encrypt IN OUT      write the enciphered form of IN to OUT
//   table_cipher [--key-file FILE] decrypt IN [OUT]    write the text of IN (a .txt file) to OUT
//                                                      or to the standard output
//   table_cipher [--key-file FILE] encrypt-all DATA    encipher the .txt files of DATA/Resources/Tables
//   table_cipher [--key-file FILE] decrypt-all DATA    decipher them again
//
// The key is the "key" setting of a settings file: FILE, else the file named by the environment
// variable VARNHOLD_TABLE_KEY_FILE, else table_cipher.conf beside the program. A file that is
// not enciphered passes through decrypt unchanged.
//
// Exit codes: 0 done, 1 failed (the reason on the error output), 2 wrong arguments.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "TableEncrypt.h"
#include "platform/engine/AtomicFile.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKeyFileVariable = "VARNHOLD_TABLE_KEY_FILE";
constexpr const char* kDefaultKeyFile = "table_cipher.conf";

int Usage() {
  std::fputs(
      "usage: table_cipher [--key-file FILE] encrypt IN OUT\n"
      "       table_cipher [--key-file FILE] decrypt IN [OUT]\n"
      "       table_cipher [--key-file FILE] encrypt-all DATA-FOLDER\n"
      "       table_cipher [--key-file FILE] decrypt-all DATA-FOLDER\n",
      stderr);
  return 2;
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "table_cipher: %s\n", message.c_str());
  return 1;
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

fs::path KeyFilePath(const std::optional<std::string>& option) {
  if (option) return *option;
  if (const char* variable = std::getenv(kKeyFileVariable); variable && *variable) return variable;
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return (error ? fs::path() : program.parent_path()) / kDefaultKeyFile;
}

// The "key" setting of the file ("name = value" lines, "#" starts a comment line); nothing, and
// the reason in `problem`, when the file cannot be read or has no key.
std::optional<std::string> ReadKey(const fs::path& file, std::string& problem) {
  std::ifstream in(file);
  if (!in) {
    problem = "cannot read the key file " + file.string();
    return std::nullopt;
  }
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#') continue;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos || Trim(text.substr(0, equals)) != "key") continue;
    const std::string_view key = Trim(text.substr(equals + 1));
    if (key.empty()) break;
    return std::string(key);
  }
  problem = "no key in the key file " + file.string();
  return std::nullopt;
}

bool Exists(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::string> keyFile;
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--key-file") {
      if (i + 1 >= argc) return Usage();
      keyFile = argv[++i];
    } else if (arg.starts_with("--")) {
      return Usage();
    } else {
      words.emplace_back(arg);
    }
  }
  if (words.empty()) return Usage();
  const std::string& command = words[0];
  const bool pair = command == "encrypt" && words.size() == 3;
  const bool decrypt = command == "decrypt" && (words.size() == 2 || words.size() == 3);
  const bool bulk = (command == "encrypt-all" || command == "decrypt-all") && words.size() == 2;
  if (!pair && !decrypt && !bulk) return Usage();

  std::string problem;
  const auto key = ReadKey(KeyFilePath(keyFile), problem);
  if (!key) return Fail(problem);

  try {
    TableEncrypt::SetKey(*key);
    if (pair) {
      if (!TableEncrypt::EncryptTables(words[1], words[2])) return Fail("no such file: " + words[1]);
      return 0;
    }
    if (decrypt) {
      const fs::path in = words[1];
      if (!Exists(in)) return Fail("no such file: " + words[1]);
      if (in.extension() != ".txt") return Fail(words[1] + " is not a .txt table file");
      const std::string text = TableEncrypt::DecryptTableByPath(in);
      if (words.size() == 3) {
        if (auto error = engine::WriteFileAtomically(words[2], text)) return Fail(*error);
      } else if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
        return Fail("cannot write the standard output");
      }
      return 0;
    }
    TableEncrypt::SetDataFolder(words[1]);
    const int count =
        command == "encrypt-all" ? TableEncrypt::EncryptAllTables() : TableEncrypt::DecryptTableByPathFunc();
    std::printf("%s: %d table file(s) in %s\n", command.c_str(), count, TableEncrypt::TablePath().c_str());
    return 0;
  } catch (const std::exception& e) {
    return Fail(e.what());
  }
}

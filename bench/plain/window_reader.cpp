// A plain read and parse of one file as a program of its own, so that the window benchmark can
// compare its open with a reference that shares nothing with the bench's process (its heap's
// layout after the window's rounds, its caches). Reads <path> into a string and parses it with
// pugixml <rounds> times, then prints "<seconds>" on its standard output (negative when a read
// or a parse failed).
//   plain_window_reader <path> <rounds>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <path> <rounds>\n", argv[0]);
    return 2;
  }
  const long rounds = std::strtol(argv[2], nullptr, 10);
  double seconds = 0;
  for (long i = 0; i < rounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    std::ifstream in(argv[1], std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    pugi::xml_document document;
    const bool parsed = !bytes.empty() && document.load_buffer(bytes.data(), bytes.size());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!parsed) {
      std::printf("-1\n");
      return 1;
    }
  }
  std::printf("%.9f\n", seconds);
  return 0;
}

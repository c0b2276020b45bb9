// The resource update's progress on the terminal, as a downloader shows it: a bar, the per
// cent, the bytes so far and in all, the speed and the file. On a terminal the line is redrawn
// in place; otherwise one line is printed per tenth of the way.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class TransferProgressBar {
 public:
  explicit TransferProgressBar(std::FILE* out = stderr);

  // "[#########...........]  45%  1.2 MiB / 2.6 MiB  340kb/s  table/item.xml.data"
  static std::string Line(float value, uint64_t done, uint64_t total, const std::string& speed,
                          const std::string& file, int width = 24);
  void Show(float value, uint64_t done, uint64_t total, const std::string& speed, const std::string& file);
  // Ends a redrawn line.
  void Finish();

 private:
  std::FILE* m_out;
  bool m_terminal;
  int m_lastTenth = -1;
  bool m_open = false;
};

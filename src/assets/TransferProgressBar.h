// The resource update's progress on the terminal, as a downloader shows it: a bar, the per
// cent, the bytes so far and in all, the speed and the file. On a terminal the line is redrawn
// in place; otherwise one line is printed per tenth of the way.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>

class TransferProgressBar {
 public:
  explicit TransferProgressBar(std::FILE* out = stderr);

  // "[#########...........]  45%  1.2 MiB / 2.6 MiB  340.0 KiB/s  table/item.xml.data"
  static std::string Line(float value, uint64_t done, uint64_t total, const std::string& speed,
                          const std::string& file, int width = 24);
  // A transfer begins: its speed is the average from now on.
  void Begin();
  void Show(float value, uint64_t done, uint64_t total, const std::string& file);
  // The transfer is complete: a shown bar is drawn full, with the bytes in all, and ended.
  void Finish();
  // The transfer stopped: a redrawn line is ended as it is.
  void Abort();
  // "512 B/s", "12.5 KiB/s", "3.4 MiB/s".
  static std::string Rate(double bytesPerSecond);

 private:
  std::FILE* m_out;
  bool m_terminal;
  int m_lastTenth = -1;
  bool m_open = false;
  std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
  uint64_t m_total = 0;  // of the last Show
  bool m_shown = false;  // something of this transfer was shown
};

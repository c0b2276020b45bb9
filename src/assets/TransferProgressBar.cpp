/*
 * Draws a text progress line for a file transfer. Begin starts the clock, Show builds the text
 * with Line and Rate and prints it, and Finish or Abort ends it and resets for the next transfer.
 * The constructor's terminal test decides whether Show redraws one line or prints a new one per
 * tenth.
 */
#include "assets/TransferProgressBar.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>

namespace {

std::string Size(uint64_t bytes) {
  if (bytes < 1024 * 1024) return fmt::format("{:.1f} KiB", static_cast<double>(bytes) / 1024);
  return fmt::format("{:.1f} MiB", static_cast<double>(bytes) / (1024 * 1024));
}

}  // namespace

TransferProgressBar::TransferProgressBar(std::FILE* out) : m_out(out), m_terminal(isatty(fileno(out)) != 0) {}

std::string TransferProgressBar::Line(float value, uint64_t done, uint64_t total, const std::string& speed,
                                      const std::string& file, int width) {
  const float clamped = std::clamp(value, 0.0f, 1.0f);
  // The cast cuts off the fraction: 0.45 of width 24 is 10.8, so 10 marks and 14 dots.
  const int filled = static_cast<int>(clamped * static_cast<float>(width));
  return fmt::format("[{}{}] {:3d}%  {} / {}  {}  {}", std::string(static_cast<std::size_t>(filled), '#'),
                     std::string(static_cast<std::size_t>(width - filled), '.'),
                     static_cast<int>(clamped * 100.0f), Size(done), Size(total), speed, file);
}

std::string TransferProgressBar::Rate(double bytesPerSecond) {
  if (bytesPerSecond < 1024) return fmt::format("{:.0f} B/s", bytesPerSecond);
  if (bytesPerSecond < 1024 * 1024) return fmt::format("{:.1f} KiB/s", bytesPerSecond / 1024);
  return fmt::format("{:.1f} MiB/s", bytesPerSecond / (1024 * 1024));
}

void TransferProgressBar::Begin() {
  m_start = std::chrono::steady_clock::now();
  m_lastTenth = -1;
  m_shown = false;
}

void TransferProgressBar::Show(float value, uint64_t done, uint64_t total, const std::string& file) {
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
  // The average since Begin; no elapsed time gives a rate of 0 instead of a division by zero.
  const std::string line =
      Line(value, done, total, Rate(seconds > 0 ? static_cast<double>(done) / seconds : 0), file);
  m_shown = true;
  m_total = total;
  if (m_terminal) {
    std::fprintf(m_out, "\r\x1b[2K%s", line.c_str());
    m_open = true;
  } else {
    const int tenth = static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 10.0f);
    // 0.31 and 0.38 both fall in tenth 3, so the second prints nothing.
    if (tenth == m_lastTenth) return;
    m_lastTenth = tenth;
    std::fprintf(m_out, "%s\n", line.c_str());
  }
  std::fflush(m_out);
}

void TransferProgressBar::Finish() {
  // On a terminal m_lastTenth stays -1, so the full bar is drawn; elsewhere tenth 10 means the
  // full line is already out.
  if (m_shown && m_lastTenth != 10) Show(1.0f, m_total, m_total, "done");
  Abort();
}

void TransferProgressBar::Abort() {
  if (m_open) std::fputc('\n', m_out);
  std::fflush(m_out);
  m_open = false;
  Begin();
}

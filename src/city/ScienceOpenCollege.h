// The quest guide's way into research: opens a technology's category and its detail.
#pragma once

class ScienceOpenCollege {
 public:
  ScienceOpenCollege() = delete;

  // Nothing for a row id without a row or a row whose category is missing.
  static void OpenCollege(int scienceID);
};

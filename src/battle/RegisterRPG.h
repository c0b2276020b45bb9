// Binds the battle engine's hooks to the game's handlers; called once by the data start-up,
// before any battle can open.
#pragma once

class RegisterRPG {
 public:
  RegisterRPG() = delete;

  // Assigns every hook of GlobalRPG, replacing what it held (calling it again binds the same
  // handlers once more).
  static void RegisterBaseAiCorps();
};

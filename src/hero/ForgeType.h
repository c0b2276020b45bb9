// What the forge window does with the equipment it shows.
#pragma once

enum class ForgeType : int {
  Forge = 0,  // make a new piece of the shown row
  Up = 1,     // turn an owned piece into the shown row of the next quality
};

// The fake game server's copy of the player's soldier stacks, shared by the answers that change
// them (training and dismissal, healing), so that each army record it sends is the whole
// current one.
#pragma once

#include <map>
#include <memory>
#include <mutex>

#include "net/proto/response.pb.h"

namespace support {

struct ArmyBook {
  std::mutex lock;
  std::map<int, response::UserArmy> armies;  // by soldier id

  static std::shared_ptr<ArmyBook> From(const response::LoginResponse& seed) {
    auto book = std::make_shared<ArmyBook>();
    for (const auto& army : seed.armylist()) book->armies[army.armyid()] = army;
    return book;
  }
  // The stack of the id, made empty when the book has none (lock held).
  response::UserArmy& Of(int id) {
    auto& army = armies[id];
    army.set_armyid(id);
    return army;
  }
};

}  // namespace support

// The battle engine's hub: the hooks through which the battle engine reaches game services
// (model loading, configuration values, ...). RegisterRPG binds them at the data start-up; the
// battle subsystem adds its hooks here as it grows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/ClientContext.h"
#include "platform/engine/GameObject.h"

// The battle engine's record of the local user.
struct RPGUserInfo {
  int64_t userID = 0;
};

class GlobalRPG {
 public:
  GlobalRPG() = delete;

  using LoadResHandler = std::function<void(
      int type, const std::string& name, const std::function<void(const engine::Ref<engine::GameObject>&)>&)>;
  using ConstantConfigParamHandler = std::function<std::string(const std::string& key)>;

  // Loads a model of a kind (0 monster, 1 formation, 3 effect, 4 hero) and calls back with a copy.
  static LoadResHandler& LoadResCallBack() { return ClientState<Hooks>().loadRes; }
  // The local user as the battle engine knows it (kept equal to the player's user id).
  static RPGUserInfo& m_userInfo() { return ClientState<Hooks>().userInfo; }
  // A constant of the static data by key (empty when not configured).
  static ConstantConfigParamHandler& rpgConstantConfigParam() {
    return ClientState<Hooks>().constantConfigParam;
  }

 private:
  struct Hooks {
    LoadResHandler loadRes;
    ConstantConfigParamHandler constantConfigParam;
    RPGUserInfo userInfo;
  };
};

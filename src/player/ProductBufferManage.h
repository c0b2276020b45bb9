// The player's active effects ("buffs"): every bonus the server grants arrives as a buff id and
// a value, kept by id and indexed by the buff's kind and by its condition (kind, parameter name,
// parameter), so features ask for march sizes, outputs or capacities without knowing where a
// bonus came from. The resource production it drives joins it with the economy subsystem; the
// frame driver steps that production every frame. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Int64Math.h"
#include "platform/engine/Delegate.h"
#include "player/BufferType.h"

namespace common {
class BuffInfo;
}
namespace response {
class LoginResponse;
}
struct ProductBuffInfo;  // one active buff (player/ProductBuffInfo.h)
class ResourceProduct;

// Buffs of one kind or condition, in arrival order. The store owns the buffs and never drops one,
// so the pointers stay valid for the client context's life.
using ProductBuffList = std::vector<ProductBuffInfo*>;

// The buffs under a key as exact totals, so that no amount loses units to rounding: the flat sum
// and the sum of value / value type of the others in ten-thousandths (a hundredth is 100 of them).
struct BuffTotals {
  int64_t flat = 0;           // the flat buffs (value type 1), a 64-bit sum
  Int128 tenThousandths = 0;  // the fractions of the others
  float percent = 1.0f;       // 1 + the fractions in single precision
};

class ProductBufferManage {
 public:
  ProductBufferManage() = delete;

  // Adds a buff, or writes the new buffId and value into the one of that id already kept (the
  // indexes share it, so every sum sees the change). A buff without a table row is kept by id
  // only and counts in no sum.
  static void UpdateProductBuffer(const common::BuffInfo& info);

  // The buff of that id, or null.
  static ProductBuffInfo* GetProductBufferByID(int id);
  // The buffs of a kind, in arrival order; null when none of that kind was ever kept.
  static const ProductBuffList* SearchByCategory(BufferType type);
  // The buffs under the condition key of (kind, parameter name, parameter); null when none.
  static const ProductBuffList* SearchByCategoryAndParam1(BufferType type, std::string_view typeName,
                                                          int param);

  // The totals of the buffs under the key; for RESOURCE_PROTECTED the unrestricted percentage
  // protections count too. No buff under the key: 0, 0 and percent 1.
  static BuffTotals GetBuffTotals(BufferType type, std::string_view typeName, int param);
  // The effective amount of the buffs under the key: productValue = the sum of the flat ones
  // (value type 1), percent = 1 + the sum of value / value type of the others; for
  // RESOURCE_PROTECTED the unrestricted percentage protections count too. Returns percent x
  // productValue, exact, rounded half to even (beyond the 64-bit range, the nearest bound). No
  // buff under the key: 0, percent 1, productValue 0.
  static int64_t GetProductBufferByID(BufferType type, std::string_view typeName, int param, float& percent,
                                      int64_t& productValue);
  // The same without the protection extra and with the product truncated toward zero.
  static int64_t GetProductBufferByID(BufferType type, std::string_view typeName, int param);
  // The sum of value / 10000 over the buffs under the key whose value type is 10000 (0 without).
  static float GetBufferPercent(BufferType type, std::string_view typeName, int param);

  // Hands a production buff (RESOURCE_OUTPUT, ACTION_ENERGY_RECOVERY) to the resource producer.
  static void UpdateResBuffer(const ProductBuffInfo& buff);
  // After the login reply's managers: production starts.
  static void RefreshResource();
  // Login steps: each buff of the reply, in order, before the resources (the store is not cleared
  // beforehand); RefreshResource once the managers are filled.
  static void LoginReceive(const response::LoginResponse& reply);
  static void LoginRefreshResource(const response::LoginResponse& reply);
  // Each frame: the resource producer's step.
  static void Update();
  // Push 10013: one buff added or changed, then onBuffChange with the record.
  static void OnReceiveBuff(const common::BuffInfo& info);

  // The count of buffs added or changed so far: every sum over the buffs stays as it is until it
  // moves (the buffs change only through UpdateProductBuffer and OnReceiveBuff), so a value
  // worked out from them can be kept with it.
  static uint64_t Changes();

  static ResourceProduct& resourceProduct();  // the producer, made with the store
  // Raised after each buff push (not at login) with the record pushed.
  static engine::Delegate<void(const common::BuffInfo&)>& onBuffChange();
};

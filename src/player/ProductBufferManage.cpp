#include "player/ProductBufferManage.h"

#include <cmath>
#include <unordered_map>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "core/Int64Math.h"
#include "data/SkillTables.h"
#include "platform/engine/Debug.h"
#include "player/ProductBuffInfo.h"
#include "player/ResourceProduct.h"

namespace {

struct ProductBufferState {
  // Every buff by id. The map's nodes own the buffs and never move, so the lists below point
  // into them.
  std::unordered_map<int, ProductBuffInfo> m_productBuffDic;
  std::unordered_map<int, ProductBuffList> m_conditionTypeDic;             // by the row's type
  std::unordered_map<std::string, ProductBuffList> m_conditionTypeParam1;  // by condition key
  ResourceProduct resourceProduct;
  engine::Delegate<void(const common::BuffInfo&)> onBuffChange;
  uint64_t changes = 0;  // buffs added or changed
};

ProductBufferState& State() {
  return ClientState<ProductBufferState>();
}

constexpr int kFlat = 1;                // value type of a flat amount
constexpr int kHundredths = 100;        // value type of a percentage
constexpr int kTenThousandths = 10000;  // value type of a fraction in ten-thousandths

bool KnownValueType(int valueType) {
  return valueType == kFlat || valueType == kHundredths || valueType == kTenThousandths;
}

// The buff's share of a percentage: value / value type in single precision; nothing (the
// neutral share) for a value type other than 100 and 10000, which the store logged on arrival.
float Fraction(const ProductBuffInfo& buff) {
  const int valueType = buff.effectBuffData->value_type;
  if (valueType != kHundredths && valueType != kTenThousandths) return 0.0f;
  return static_cast<float>(buff.bufferInfo.value()) / static_cast<float>(valueType);
}

// The same share in ten-thousandths, exact: a hundredth is 100 of them.
Int128 TenThousandths(const ProductBuffInfo& buff) {
  const int valueType = buff.effectBuffData->value_type;
  if (valueType != kHundredths && valueType != kTenThousandths) return 0;
  return static_cast<Int128>(buff.bufferInfo.value()) * (kTenThousandths / valueType);
}

void AddShare(BuffTotals& totals, const ProductBuffInfo& buff) {
  totals.percent += Fraction(buff);
  totals.tenThousandths += TenThousandths(buff);
}

// The totals under the key; with the protection extra, the unrestricted percentage protections
// count too (only for a key that has buffs of its own).
BuffTotals Totals(BufferType type, std::string_view typeName, int param, bool protectionExtra) {
  BuffTotals totals;
  const ProductBuffList* list = ProductBufferManage::SearchByCategoryAndParam1(type, typeName, param);
  if (list == nullptr) return totals;
  if (protectionExtra) {
    if (const ProductBuffList* all = ProductBufferManage::SearchByCategory(type)) {
      for (const auto& buff : *all) {
        const EffectBuffData& row = *buff->effectBuffData;
        if (row.paraType1.empty() && row.paraType2.empty() && row.paraType3.empty() &&
            row.value_type != kFlat)
          AddShare(totals, *buff);
      }
    }
  }
  for (const auto& buff : *list) {
    if (buff->effectBuffData->value_type == kFlat) {
      totals.flat = WrappingAdd(totals.flat, buff->bufferInfo.value());
    } else {
      AddShare(totals, *buff);
    }
  }
  return totals;
}

bool IsProduction(const EffectBuffData& row) {
  return row.type == static_cast<int>(BufferType::RESOURCE_OUTPUT) ||
         row.type == static_cast<int>(BufferType::ACTION_ENERGY_RECOVERY);
}

// The condition key: the kind's number, the parameter name and the parameter's number, with no
// separator ("15Resource2", "40").
std::string ConditionKey(int type, std::string_view typeName, int param) {
  std::string key = std::to_string(type);
  key += typeName;
  key += std::to_string(param);
  return key;
}

// The update of one buff into the given store (the push and the login share it).
void Store(ProductBufferState& state, const common::BuffInfo& info) {
  ++state.changes;
  const auto [found, added] = state.m_productBuffDic.try_emplace(info.buffid());
  ProductBuffInfo& buff = found->second;
  if (!added) {
    buff.bufferInfo.set_buffid(info.buffid());
    buff.bufferInfo.set_value(info.value());
    if (buff.feedsProduction) state.resourceProduct.UpdateResBuffer(buff);
    return;
  }
  buff.bufferInfo = info;
  buff.effectBuffData = Global::getEffectBuffData(info.buffid());
  const EffectBuffData* row = buff.effectBuffData.get();
  if (row == nullptr) return;
  if (!KnownValueType(row->value_type))
    engine::Debug::LogWarning("buff " + std::to_string(row->id) + " has value type " +
                              std::to_string(row->value_type) +
                              ", which is none of 1, 100, 10000: it counts as 0");
  state.m_conditionTypeDic[row->type].push_back(&buff);
  state.m_conditionTypeParam1[ConditionKey(row->type, row->paraType1, row->para1)].push_back(&buff);
  buff.feedsProduction = IsProduction(*row);
  if (buff.feedsProduction) state.resourceProduct.UpdateResBuffer(buff);
}

}  // namespace

void ProductBufferManage::UpdateProductBuffer(const common::BuffInfo& info) {
  Store(State(), info);
}

ProductBuffInfo* ProductBufferManage::GetProductBufferByID(int id) {
  auto& index = State().m_productBuffDic;
  const auto found = index.find(id);
  return found == index.end() ? nullptr : &found->second;
}

const ProductBuffList* ProductBufferManage::SearchByCategory(BufferType type) {
  const auto& index = State().m_conditionTypeDic;
  const auto found = index.find(static_cast<int>(type));
  return found == index.end() ? nullptr : &found->second;
}

const ProductBuffList* ProductBufferManage::SearchByCategoryAndParam1(BufferType type,
                                                                      std::string_view typeName, int param) {
  const auto& index = State().m_conditionTypeParam1;
  const auto found = index.find(ConditionKey(static_cast<int>(type), typeName, param));
  return found == index.end() ? nullptr : &found->second;
}

BuffTotals ProductBufferManage::GetBuffTotals(BufferType type, std::string_view typeName, int param) {
  return Totals(type, typeName, param, type == BufferType::RESOURCE_PROTECTED);
}

int64_t ProductBufferManage::GetProductBufferByID(BufferType type, std::string_view typeName, int param,
                                                  float& percent, int64_t& productValue) {
  const BuffTotals totals = GetBuffTotals(type, typeName, param);
  percent = totals.percent;
  productValue = totals.flat;
  return MulTenThousandths(totals.flat, kTenThousandths + totals.tenThousandths, EmRounding::HalfToEven);
}

int64_t ProductBufferManage::GetProductBufferByID(BufferType type, std::string_view typeName, int param) {
  const BuffTotals totals = Totals(type, typeName, param, false);
  return MulTenThousandths(totals.flat, kTenThousandths + totals.tenThousandths, EmRounding::TowardZero);
}

float ProductBufferManage::GetBufferPercent(BufferType type, std::string_view typeName, int param) {
  const ProductBuffList* list = SearchByCategoryAndParam1(type, typeName, param);
  float sum = 0.0f;
  if (list == nullptr) return sum;
  for (const auto& buff : *list)
    if (buff->effectBuffData->value_type == kTenThousandths) sum += Fraction(*buff);
  return sum;
}

void ProductBufferManage::UpdateResBuffer(const ProductBuffInfo& buff) {
  State().resourceProduct.UpdateResBuffer(buff);
}

void ProductBufferManage::RefreshResource() {
  State().resourceProduct.StartResBuffCal();
}

void ProductBufferManage::Update() {
  State().resourceProduct.Update();
}

void ProductBufferManage::OnReceiveBuff(const common::BuffInfo& info) {
  ProductBufferState& state = State();
  Store(state, info);
  state.onBuffChange.Invoke(info);
}

uint64_t ProductBufferManage::Changes() {
  return State().changes;
}

ResourceProduct& ProductBufferManage::resourceProduct() {
  return State().resourceProduct;
}

engine::Delegate<void(const common::BuffInfo&)>& ProductBufferManage::onBuffChange() {
  return State().onBuffChange;
}

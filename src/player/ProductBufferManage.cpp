#include "player/ProductBufferManage.h"

#include <cmath>
#include <unordered_map>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/SkillTables.h"
#include "platform/engine/Debug.h"
#include "player/ProductBuffInfo.h"
#include "player/ResourceProduct.h"

namespace {

struct ProductBufferState {
  std::unordered_map<int, std::shared_ptr<ProductBuffInfo>> productBuffDic;  // every buff by id
  std::unordered_map<int, ProductBuffList> conditionTypeDic;                 // by the row's type
  std::unordered_map<std::string, ProductBuffList> conditionTypeParam1;      // by condition key
  ResourceProduct resourceProduct;
  engine::Delegate<void(const common::BuffInfo&)> onBuffChange;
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

bool IsProduction(const EffectBuffData& row) {
  return row.type == static_cast<int>(BufferType::RESOURCE_OUTPUT) ||
         row.type == static_cast<int>(BufferType::ACTION_ENERGY_RECOVERY);
}

}  // namespace

std::string ProductBufferManage::ConditionKey(int type, std::string_view typeName, int param) {
  std::string key = std::to_string(type);
  key += typeName;
  key += std::to_string(param);
  return key;
}

void ProductBufferManage::UpdateProductBuffer(const common::BuffInfo& info) {
  ProductBufferState& state = State();
  if (const auto found = state.productBuffDic.find(info.buffid()); found != state.productBuffDic.end()) {
    ProductBuffInfo* kept = found->second.get();
    kept->bufferInfo.set_buffid(info.buffid());
    kept->bufferInfo.set_value(info.value());
    if (kept->effectBuffData && IsProduction(*kept->effectBuffData)) UpdateResBuffer(*kept);
    return;
  }
  auto buff = std::make_shared<ProductBuffInfo>();
  buff->bufferInfo = info;
  buff->effectBuffData = Global::getEffectBuffData(info.buffid());
  if (const EffectBuffData* row = buff->effectBuffData.get()) {
    if (!KnownValueType(row->value_type))
      engine::Debug::LogWarning("buff " + std::to_string(row->id) + " has value type " +
                                std::to_string(row->value_type) +
                                ", which is none of 1, 100, 10000: it counts as 0");
    state.conditionTypeDic[row->type].push_back(buff);
    state.conditionTypeParam1[ConditionKey(row->type, row->paraType1, row->para1)].push_back(buff);
    if (IsProduction(*row)) UpdateResBuffer(*buff);
  }
  state.productBuffDic.emplace(info.buffid(), std::move(buff));
}

std::shared_ptr<ProductBuffInfo> ProductBufferManage::GetProductBufferByID(int id) {
  const auto& index = State().productBuffDic;
  const auto found = index.find(id);
  return found == index.end() ? nullptr : found->second;
}

const ProductBuffList* ProductBufferManage::SearchByCategory(BufferType type) {
  const auto& index = State().conditionTypeDic;
  const auto found = index.find(static_cast<int>(type));
  return found == index.end() ? nullptr : &found->second;
}

const ProductBuffList* ProductBufferManage::SearchByCategoryAndParam1(BufferType type,
                                                                      std::string_view typeName, int param) {
  const auto& index = State().conditionTypeParam1;
  const auto found = index.find(ConditionKey(static_cast<int>(type), typeName, param));
  return found == index.end() ? nullptr : &found->second;
}

int64_t ProductBufferManage::GetProductBufferByID(BufferType type, std::string_view typeName, int param,
                                                  float& percent, int64_t& productValue) {
  percent = 1.0f;
  productValue = 0;
  const ProductBuffList* list = SearchByCategoryAndParam1(type, typeName, param);
  if (list == nullptr) return 0;
  if (type == BufferType::RESOURCE_PROTECTED) {
    if (const ProductBuffList* all = SearchByCategory(type)) {
      for (const auto& buff : *all) {
        const EffectBuffData& row = *buff->effectBuffData;
        if (row.paraType1.empty() && row.paraType2.empty() && row.paraType3.empty() &&
            row.value_type != kFlat)
          percent += Fraction(*buff);
      }
    }
  }
  for (const auto& buff : *list) {
    if (buff->effectBuffData->value_type == kFlat) {
      productValue += buff->bufferInfo.value();
    } else {
      percent += Fraction(*buff);
    }
  }
  return static_cast<int64_t>(std::nearbyint(percent * static_cast<float>(productValue)));
}

int64_t ProductBufferManage::GetProductBufferByID(BufferType type, std::string_view typeName, int param) {
  const ProductBuffList* list = SearchByCategoryAndParam1(type, typeName, param);
  if (list == nullptr) return 0;
  float percent = 1.0f;
  float flat = 0.0f;
  for (const auto& buff : *list) {
    if (buff->effectBuffData->value_type == kFlat) {
      flat += static_cast<float>(buff->bufferInfo.value());
    } else {
      percent += Fraction(*buff);
    }
  }
  return static_cast<int64_t>(flat * percent);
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
  UpdateProductBuffer(info);
  State().onBuffChange.Invoke(info);
}

ResourceProduct& ProductBufferManage::resourceProduct() {
  return State().resourceProduct;
}

engine::Delegate<void(const common::BuffInfo&)>& ProductBufferManage::onBuffChange() {
  return State().onBuffChange;
}

#include "player/ProductBufferManage.h"

#include <cmath>
#include <map>

#include "core/ClientContext.h"
#include "core/Global.h"
#include "data/SkillTables.h"
#include "player/ProductBuffInfo.h"

namespace {

struct ProductBufferState {
  std::map<int, std::shared_ptr<ProductBuffInfo>> productBuffDic;           // every buff by id
  std::map<int, ProductBuffList> conditionTypeDic;                          // by the row's type
  std::map<std::string, ProductBuffList, std::less<>> conditionTypeParam1;  // by condition key
};

ProductBufferState& State() {
  return ClientState<ProductBufferState>();
}

constexpr int kFlat = 1;                // value type of a flat amount
constexpr int kTenThousandths = 10000;  // value type of a fraction in ten-thousandths

// The buff's share of a percentage: value / value type in single precision; nothing for a
// value type of 0, which no row has.
float Fraction(const ProductBuffInfo& buff) {
  const int valueType = buff.effectBuffData->value_type;
  if (valueType == 0) return 0.0f;
  return static_cast<float>(buff.bufferInfo.value()) / static_cast<float>(valueType);
}

}  // namespace

std::string ProductBufferManage::ConditionKey(int type, std::string_view typeName, int param) {
  std::string key = std::to_string(type);
  key += typeName;
  key += std::to_string(param);
  return key;
}

void ProductBufferManage::UpdateProductBuffer(const common::BuffInfo& info) {
  if (auto kept = GetProductBufferByID(info.buffid())) {
    kept->bufferInfo.set_buffid(info.buffid());
    kept->bufferInfo.set_value(info.value());
    // A kept production buff (RESOURCE_OUTPUT, ACTION_ENERGY_RECOVERY) goes to the resource
    // producer here once it exists.
    return;
  }
  auto buff = std::make_shared<ProductBuffInfo>();
  buff->bufferInfo = info;
  buff->effectBuffData = Global::getEffectBuffData(info.buffid());
  ProductBufferState& state = State();
  if (const EffectBuffData* row = buff->effectBuffData.get()) {
    state.conditionTypeDic[row->type].push_back(buff);
    state.conditionTypeParam1[ConditionKey(row->type, row->paraType1, row->para1)].push_back(buff);
  }
  state.productBuffDic[info.buffid()] = buff;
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

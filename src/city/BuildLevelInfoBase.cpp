#include "city/BuildLevelInfoBase.h"

#include "platform/engine/Debug.h"

void BuildLevelInfoBase::OpenBuildInfoPanel(
    const std::optional<BuildTempData>& p_buildTempData,
    std::function<void()> /*p_callBack: no kind's window exists yet*/) {
  if (!p_buildTempData)
    engine::Debug::LogError("[BuildLevelInfoBase] OpenBuildInfoPanel without building data");
}

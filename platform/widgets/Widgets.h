// The headless 2D widget toolkit: one include for all of it. See docs/widgets.md.
#pragma once

#include "platform/widgets/LoopScrollView.h"
#include "platform/widgets/SpinWithMouse.h"
#include "platform/widgets/SpringPanel.h"
#include "platform/widgets/SpringPosition.h"
#include "platform/widgets/TouchDriver.h"
#include "platform/widgets/Tweens.h"
#include "platform/widgets/UIAnchor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UICenterOnChild.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIGridExtend.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIPlayTween.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/UITweener.h"
#include "platform/widgets/UIWidget.h"
#include "platform/widgets/UpDownScrollView.h"

namespace widgets {

// Registers every toolkit component in the engine's component registry under its class name,
// with the properties that templates set. Call once at start-up (again after a registry Clear).
void RegisterTypes();

}  // namespace widgets

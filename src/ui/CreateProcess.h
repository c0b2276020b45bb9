// Makes a progress bar of a kind for a queue entry from the bar's template and binds it.
#pragma once

#include <functional>
#include <memory>

#include "ui/IQueueItem.h"
#include "ui/ProcessTypes.h"
#include "ui/ProgressBase.h"

// The template name of a bar kind; empty for a kind without one.
const char* ProcessTemplateName(PROCESS_TYPE_UI kind);
// While the queue has time left: copies the kind's template, binds the bar to the queue and
// hands it to the callback, which keeps it among the queue's bars until the queue ends.
// Otherwise (or for a kind without template) makes nothing.
void CreateProcess(const std::shared_ptr<IQueueItem>& queue, PROCESS_TYPE_UI kind,
                   const std::function<void(const engine::Ref<ProgressBase>&)>& callback);

// The tutorial manager. This holds what the UI root uses of it: it is made from its template
// below the UI root at start-up and kept inactive until the tutorial runs.
#pragma once

#include "platform/engine/GameObject.h"

class TutorialManage : public engine::Behaviour {};

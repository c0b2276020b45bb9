#include "march/ViewMarchQue.h"

#include "net/proto/world.pb.h"

ViewMarchQue::ViewMarchQue() : m_lastMarch(std::make_unique<world::UserMarchInfo>()) {}

ViewMarchQue::ViewMarchQue(const ViewMarchQue& other)
    : MarchQueHud(other), m_lastMarch(std::make_unique<world::UserMarchInfo>(*other.m_lastMarch)) {}

ViewMarchQue::~ViewMarchQue() = default;

void ViewMarchQue::UpdateMarchQue(const world::UserMarchInfo& march) {
  *m_lastMarch = march;
}

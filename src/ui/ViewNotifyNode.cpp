/*
 * Draws the count of a red-dot node in three ways. UpdateTipCnt is the common entry: it makes sure
 * _root is set and passes the count to the subclass's ShowTipCnt, while OnDestroy unbinds the
 * widget from the node manager.
 */
#include "ui/ViewNotifyNode.h"

#include <string>

#include "ui/CNotifyNodeMgr.h"

void ViewNotifyNodeBase::Awake() {
  _root = engine::Ref<engine::Transform>(&transform());
}

void ViewNotifyNodeBase::OnDestroy() {
  CNotifyNodeMgr::UnBindUi(*this);
}

void ViewNotifyNodeBase::UpdateTipCnt(int cnt) {
  // Covers a count that arrives before Awake has run.
  if (!_root) _root = engine::Ref<engine::Transform>(&transform());
  ShowTipCnt(cnt);
}

void ViewNotifyNodeCnt::Awake() {
  ViewNotifyNodeBase::Awake();
  if (auto t = transform().Find("Lab_Cnt")) _labTips = t->gameObject().GetComponent<widgets::UILabel>();
}

void ViewNotifyNodeCnt::ShowTipCnt(int cnt) {
  if (_labTips) _labTips->SetText(std::to_string(cnt));
}

void ViewNotifyNodeMark::Awake() {
  ViewNotifyNodeBase::Awake();
  if (auto t = transform().Find("Spr_Tips")) _tips = t->gameObject().GetComponent<widgets::UISprite>();
}

void ViewNotifyNodeMark::ShowTipCnt(int cnt) {
  if (_tips) _tips->gameObject().SetActive(cnt > 0);
}

void ViewNotifyNodeMenu::Awake() {
  ViewNotifyNodeBase::Awake();
  _btn = GetComponent<widgets::UIButton>();
  if (_btn) _btn->onClick.Add(this, &ViewNotifyNodeMenu::ButtonClicked);
  _tipsRoot = transform().Find("Tips");
  if (_tipsRoot) {
    if (auto t = _tipsRoot->Find("Spr_Mark")) _spr = t->gameObject().GetComponent<widgets::UISprite>();
    if (auto t = _tipsRoot->Find("Lab_Cnt")) _lab = t->gameObject().GetComponent<widgets::UILabel>();
  }
  // Removes the template's text until the first count arrives.
  if (_lab) _lab->SetText("");
  if (transform().parent()) _grid = transform().parent()->gameObject().GetComponent<widgets::UIGrid>();
}

void ViewNotifyNodeMenu::ShowTipCnt(int cnt) {
  const bool show = cnt > 0;
  // With IsAlwaysShow a count of 0 leaves the button visible and hides just its badge.
  if (!IsAlwaysShow) gameObject().SetActive(show);
  if (_tipsRoot) _tipsRoot->gameObject().SetActive(show);
  if (_spr) _spr->gameObject().SetActive(show);
  if (_lab) _lab->SetText(std::to_string(cnt));
  // Reported last, when the button's own visibility is settled, and also when nothing changed;
  // listeners must cope with repeats.
  OnChange(transform(), show);
}

/*
 * Plays an opened object's own sound through the PlaySound hook, if both exist.
 */
#include "ui/UIHooks.h"

#include "core/QyrPlaySound.h"

void UIHooks::PlayOpenClip(const engine::Component& opened) {
  const auto& play = Current().PlaySound;
  if (!play) return;
  if (auto sound = opened.GetComponent<QyrPlaySound>()) play(sound->OpenClip);
}

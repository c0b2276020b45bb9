// The window of a monster-kill mail (186): the mail frame over the battle report it was given.
#pragma once

#include <optional>

#include "net/proto/fight.pb.h"
#include "social/ViewMailDetailBase.h"

class ViewMailKillMonster : public ViewMailDetailBase {
 public:
  ViewMailKillMonster() = default;
  ViewMailKillMonster(const ViewMailKillMonster& other) : ViewMailDetailBase(other) {}

  static std::optional<fight::FightReport>& m_fightReport();

  // Stores the mail and its report for the next show.
  static void Init(const MailCell& mail, const fight::FightReport& report);
  static void ShowViewMailKillMonster();
  static void CloseViewMailKillMonster();

 protected:
  void OnEnable() override {
    RefreshUI();
    RefreshUI();
  }
};

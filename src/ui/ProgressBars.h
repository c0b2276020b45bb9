// The queue progress bars fitted to the places they appear in: the HUD list of running queues,
// the building, research, training, healing and shelter windows, and the speed-up window. Each
// finds its own widgets below the bar ("Time_Label", "ProcessSlider", "Content_Label", ...).
#pragma once

#include <string>

#include "ui/ProgressBase.h"

// A row of the HUD list of running queues: icon, countdown, slider and a blinking description
// rewritten on every fixed step.
class ProgressCityItem : public ProgressBase {
 public:
  void RefreshUI() override;
  void OnTick(int64_t seconds, const std::string& text, float fraction) override;

  engine::Ref<widgets::UIProgressBar> m_slider;
  engine::Ref<widgets::UISprite> m_icon;
  engine::Ref<widgets::UILabel> m_timeLabel, m_contentLabel;

 protected:
  void Awake() override;
  void OnDisable() override;
  void FixedUpdate() override { FadeContent(m_contentLabel.Get(), true); }

 private:
  KeptText<int> m_iconName;          // the icon's sprite name for the queue's kind last drawn
  KeptWidgetWrite<int> m_iconShown;  // the kind whose icon the sprite shows as this bar wrote it
};

// The running queue of the trap factory, research and building windows: countdown, slider, a
// blinking description and a cancel button.
class ProgressCommonItem : public ProgressBase {
 public:
  void RefreshUI() override;
  void OnTick(int64_t seconds, const std::string& text, float fraction) override;

  engine::Ref<widgets::UIProgressBar> m_slider;
  engine::Ref<widgets::UILabel> m_timeLabel, m_contentLabel;
  engine::Ref<widgets::UIButton> m_cancelBtn;

 protected:
  void Awake() override;
  void FixedUpdate() override { FadeContent(m_contentLabel.Get(), false); }
  // The name of the cancel button below the bar.
  virtual const char* CancelButtonName() const { return "Btn_Cancle"; }
};

// The first running research in the research upgrade window.
class ProgressScienceUpPanel : public ProgressCommonItem {
 protected:
  const char* CancelButtonName() const override { return "CancelBtn"; }
};

// The shelter window's bar: the description line 1, and the countdown of the whole term.
class ProgressShelteringItem : public ProgressBase {
 public:
  void RefreshUI() override;
  void OnTick(int64_t seconds, const std::string& text, float fraction) override;

  engine::Ref<widgets::UIProgressBar> m_slider;
  engine::Ref<widgets::UILabel> m_timeLabel, m_contentLabel;

 protected:
  void Awake() override;
};

// One running building queue of the building upgrade window: icon and countdown.
class ProgressUpPanelBuildItem : public ProgressBase {
 public:
  void RefreshUI() override;
  void OnTick(int64_t seconds, const std::string& text, float fraction) override;

  engine::Ref<widgets::UISprite> m_icon;
  engine::Ref<widgets::UILabel> m_timeLabel;

 protected:
  void Awake() override;
};

// One running research of the research upgrade window: icon and countdown from the first tick.
class ProgressUpScienceItem : public ProgressUpPanelBuildItem {
 public:
  void RefreshUI() override {}
};

// The speed-up window's bar: countdown, slider and a blinking description.
class ViewProgressSpeedUp : public ProgressBase {
 public:
  engine::Ref<widgets::UIProgressBar> m_slider;
  engine::Ref<widgets::UILabel> m_timeLabel, m_contentLabel;

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override { FadeContent(m_contentLabel.Get(), false); }

 private:
  void ShowTick(int64_t seconds, const std::string& text, float fraction);
};

// The bar of the training window and of the hero rank and quality windows, with its own cancel.
class ViewProgressUpTrainSolider : public ProgressBase {
 public:
  void CancelOnClick() override;

  engine::Ref<widgets::UIProgressBar> m_slider;
  engine::Ref<widgets::UILabel> m_timeLabel, m_contentLabel;

 protected:
  void Awake() override;
  void FixedUpdate() override { FadeContent(m_contentLabel.Get(), false); }
};

// The hospital window's bar: a countdown; its close button only logs.
class ViewProgressUpTreatSolider : public ProgressBase {
 public:
  engine::Ref<widgets::UILabel> m_timeLabel;

 protected:
  void Awake() override;
};

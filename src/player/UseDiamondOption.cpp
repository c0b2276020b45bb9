#include "player/UseDiamondOption.h"

#include "core/GlobalData.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "net/proto/common.pb.h"
#include "ui/ViewSureOption.h"

void UseDiamondOption::UseDiamond(int64_t price, Action onSure, Action onCancle, Action GoToShop,
                                  std::string title, std::string sure, std::string cancle) {
  auto key = [](std::string& text, const char* fallback) {
    text = LanguageString::GetLang(text.empty() ? fallback : text);
  };
  key(title, "TS_tip_003");
  key(sure, "Button_000");
  key(cancle, "JZui_006");
  ViewSureOption::ShowSureOption(
      [price, onSure, GoToShop] {
        const auto& resource = GlobalData::Resource();
        if ((resource ? resource->gold() : 0) < price) {
          ShowNeedDiamonds(GoToShop);
          return;
        }
        if (onSure) onSure();
      },
      [onCancle] {
        if (onCancle) onCancle();
      },
      StringUtils::Format(LanguageString::GetLang("TS_tip_001"), price), title, sure, cancle);
}

void UseDiamondOption::ShowNeedDiamonds(Action onButton) {
  ViewSureOption::ShowSureOption(
      [onButton] {
        if (onButton) onButton();
      },
      LanguageString::GetLang("button_desc_001"), LanguageString::GetLang("button_need_money"),
      LanguageString::GetLang("button_go"));
}

void UseDiamondOption::AllianceNoEnough() {
  ViewSureOption::ShowSureOption(Action(), LanguageString::GetLang("BB_title_007"),
                                 LanguageString::GetLang("TS_tip_003"),
                                 LanguageString::GetLang("Button_000"));
}

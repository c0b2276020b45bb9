// The name dialog (window 88): asks for a name of one kind (lord name, nickname, alliance name,
// short name or slogan), cuts what the kind does not allow while the player types, asks the
// server whether the name is free on every change, shows a valid or invalid mark with the
// reason, and hands the name to the caller only when it is valid. Lengths are counted in
// characters (code points); only the answer to the latest check counts.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UILabel.h"
#include "ui/ChangeNameType.h"
#include "ui/PopupPanel.h"

class ViewInputName : public PopupPanel {
 public:
  using NameCallBack = std::function<void(const std::string&)>;
  using CharClass = bool (*)(char32_t);

  ViewInputName() = default;
  ViewInputName(const ViewInputName& other) : PopupPanel(other) {}

  static ChangeNameType& m_changeNameType();  // the kind asked for; Name at start
  static NameCallBack& ChangeCallBack();      // what to do with the name; none at start

  // Stores the kind and the callback, then shows the dialog (centre anchor, remove time 5).
  static engine::Ref<ViewInputName> ShowViewInputName(ChangeNameType changeNameType, NameCallBack callBack);
  static void CloseViewInputName();

  // The characters (code points) of a UTF-8 text; a byte that starts no valid sequence counts one.
  static int CharCount(std::string_view text);
  // The allowed characters of the kinds: letters, digits and space; letters and digits; the
  // printable ASCII characters but the backquote, and the decimal digits of every script.
  static bool AZaz09Space(char32_t c);
  static bool AZaz09(char32_t c);
  static bool AZaz09zifu(char32_t c);

  // The text is one to m_maxChar characters, every one allowed by the kind.
  bool IsFinish(std::string_view text) const;
  bool IsMatch(std::string_view text) const;
  // Cuts the input back to its longest acceptable beginning, then checks it.
  void InputChange();
  // Writes the characters left and checks the name (at the server for the names).
  void ResetResidue();
  // The mark of a check's answer.
  void IsValidName(bool valid, const std::string& reason);
  void SureOnClick();

  std::map<ChangeNameType, int> NameMinLength, NameMaxLength;
  std::map<ChangeNameType, std::string> TitleDic, TipsDic, LoopTipsDic, LoseTipsDic;
  std::map<ChangeNameType, CharClass> NameRegexDic;

  engine::Ref<engine::Transform> tr;
  engine::Ref<widgets::UILabel> m_titleLabel, m_residueChar, m_tipsLabel, m_LosetipsLabel;
  engine::Ref<widgets::UIInput> m_input;
  engine::Ref<widgets::UIButton> m_sureBtn;
  engine::Ref<engine::GameObject> m_IsVaild, m_Invalid;
  bool isValidName = false;
  int m_maxChar = 10;
  int m_minChar = 1;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string Text() const { return m_input ? m_input->value() : std::string(); }
  void SetMarks(bool valid);
  uint64_t m_checkSeq = 0;  // the check whose answer counts; raised by each check and each closing
};

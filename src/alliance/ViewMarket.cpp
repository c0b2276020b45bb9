/*
 * Shows the market building's window with the resource transport tax and capacity taken from the
 * player's buffs. GetUI finds the labels and connects the transport button, and RefreshUI fills in
 * the figures and switches the parts that depend on an alliance. A click on the button leads to
 * the member list.
 */
#include "alliance/ViewMarket.h"

#include "alliance/AllianceWindowTools.h"
#include "alliance/QyrAlianceMembers.h"
#include "city/ShowBuildWindow.h"
#include "core/StringUtils.h"
#include "data/LanguageString.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "player/BufferType.h"
#include "player/ProductBufferManage.h"
#include "ui/TsTools.h"

namespace {

constexpr UIMANAGE_MUTEX kId = UIMANAGE_MUTEX::UIMANAGE_ViewMarket;

}  // namespace

void ViewMarket::ShowViewMarket(CSLGObject* cslgObject) {
  ShowBuildWindow<ViewMarket>(cslgObject, kId);
}

void ViewMarket::CloseViewMarket() {
  HideBuildWindow(kId);
}

void ViewMarket::BuildInfoCloseCallBack() {
  // Brings the market back for the same building once the building info closes.
  ShowViewMarket(SelfObject());
}

void ViewMarket::CloseView() {
  CloseViewMarket();
}

std::string ViewMarket::TaxText(float factor) {
  // The same per-cent figure as the transport window shows for the same tax.
  return StringUtils::Format("{0:F0}%", (static_cast<double>(factor) - 1.0) * 100.0);
}

void ViewMarket::GetUI() {
  ViewBuildBase::GetUI();
  m_taxRateLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Middle/TaxRateLabel");
  m_transportLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Middle/TransportLabel");
  m_allianceTipsLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Middle/AllianceTipsLabel");
  m_buildDescriptLabel = TsTools::FindChildCom<widgets::UILabel>(tr, "Info/ResDesc/Lab_ResDesc");
  if (const auto transport = TsTools::FindChildCom<widgets::UIButton>(tr, "Middle/TransportBtn")) {
    transport->onClick.Add(this, &ViewMarket::OnTransportClick);
    m_transportBtn = engine::Ref<engine::GameObject>(&transport->gameObject());
  }
}

void ViewMarket::RefreshUI() {
  ViewBuildBase::RefreshUI();
  // Neutral start values: a factor left at 1 by the lookup reads as no tax.
  float taxFactor = 1.0f;
  int64_t taxFlat = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_SEND_TAX, "", 0, taxFactor, taxFlat);
  if (m_taxRateLabel)
    m_taxRateLabel->SetText(
        StringUtils::Format(LanguageString::GetLang("alliance_transport_011"), TaxText(taxFactor)));
  float capacityFactor = 1.0f;
  int64_t capacity = 0;
  ProductBufferManage::GetProductBufferByID(BufferType::RESOURCE_SEND_CAPACITY, "", 0, capacityFactor,
                                            capacity);
  if (m_transportLabel)
    m_transportLabel->SetText(
        StringUtils::Format(LanguageString::GetLang("alliance_transport_012"), capacity));
  // Alliance id 0 stands for no alliance. The button and the hint take opposite states, so one of
  // them is shown at a time.
  const bool inAlliance = alliancewindows::OwnAllianceId() != 0;
  if (m_transportBtn) m_transportBtn->SetActive(inAlliance);
  if (m_allianceTipsLabel) m_allianceTipsLabel->gameObject().SetActive(!inAlliance);
}

void ViewMarket::OnTransportClick() {
  // Opens the player's own alliance in the mode for choosing a receiver of resources.
  QyrAlianceMembers::ShowMembers(QyrAlianceMembers_ViewType::translateRes, alliancewindows::OwnAllianceId());
}

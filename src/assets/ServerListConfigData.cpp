#include "assets/ServerListConfigData.h"

#include <fmt/format.h>

#include <optional>
#include <pugixml.hpp>
#include <stdexcept>

#include "assets/VersionHelper.h"
#include "core/ClientContext.h"

namespace {

struct ServerListState {
  std::optional<ServerListConfigData> current;  // GlobalData's m_serverListConfig
};

std::string Attribute(const pugi::xml_document& doc, const char* element, const char* attribute) {
  const auto node = doc.child("Root").child(element).child(ServerListConfigData::kPlatform);
  if (!node)
    throw std::runtime_error(
        fmt::format("server list: no Root/{}/{}", element, ServerListConfigData::kPlatform));
  const auto value = node.attribute(attribute);
  if (!value) throw std::runtime_error(fmt::format("server list: no attribute {} on {}", attribute, element));
  return value.value();
}

}  // namespace

ServerListConfigData::ServerListConfigData(const std::string& document) {
  pugi::xml_document doc;
  const auto parsed =
      doc.load_buffer(document.data(), document.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!parsed) throw std::runtime_error(fmt::format("server list: {}", parsed.description()));
  m_clientDownLoadAddress = Attribute(doc, "ClientAddress", "release");
  m_minClientVersion = Attribute(doc, "ClientVersion", "minVersion");
  m_maxClientVersion = Attribute(doc, "ClientVersion", "maxVersion");
  m_resourcesVersion = Attribute(doc, "ResourceVersion", "Version");
  m_updateFlag = Attribute(doc, "UpdateFlag", "Flag");
  m_resourceDownLoadAddress =
      fmt::format("{}{}/R{}/BundleAssets/", Attribute(doc, "ResourcesAddress", "release"), kPlatform,
                  VersionHelper::ResVersion());
}

const ServerListConfigData* ServerListConfigData::Current() {
  auto& state = ClientState<ServerListState>();
  return state.current ? &*state.current : nullptr;
}

void ServerListConfigData::SetCurrent(ServerListConfigData record) {
  ClientState<ServerListState>().current = std::move(record);
}

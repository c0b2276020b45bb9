// The server list record: where the app and the resources are fetched, which app versions are
// accepted, the resource version and the update flag, as the server list document says.
#pragma once

#include <string>

class ServerListConfigData {
 public:
  ServerListConfigData() = default;
  // Parses the document; throws std::runtime_error when it is not XML or lacks one of the
  // elements or attributes read.
  explicit ServerListConfigData(const std::string& document);

  const std::string& ResourcesVersion() const { return m_resourcesVersion; }
  const std::string& ClientDownLoadAddress() const { return m_clientDownLoadAddress; }
  const std::string& ResourceDownLoadAddress() const { return m_resourceDownLoadAddress; }
  const std::string& minClientVersion() const { return m_minClientVersion; }
  const std::string& maxClientVersion() const { return m_maxClientVersion; }
  const std::string& UpdateFlag() const { return m_updateFlag; }
  void SetResourcesVersion(std::string value) { m_resourcesVersion = std::move(value); }
  void SetClientDownLoadAddress(std::string value) { m_clientDownLoadAddress = std::move(value); }
  void SetResourceDownLoadAddress(std::string value) { m_resourceDownLoadAddress = std::move(value); }
  void SetminClientVersion(std::string value) { m_minClientVersion = std::move(value); }
  void SetmaxClientVersion(std::string value) { m_maxClientVersion = std::move(value); }
  void SetUpdateFlag(std::string value) { m_updateFlag = std::move(value); }

  static constexpr const char* kPlatform = "Android";  // the element read below each path

  // The run's record (written by the start-up check only), or null before the list came.
  static const ServerListConfigData* Current();
  static void SetCurrent(ServerListConfigData record);

 private:
  std::string m_resourcesVersion;
  std::string m_clientDownLoadAddress;
  std::string m_resourceDownLoadAddress;  // release + platform + "/R" + ResVersion + "/BundleAssets/"
  std::string m_minClientVersion;
  std::string m_maxClientVersion;
  std::string m_updateFlag = "0";
};

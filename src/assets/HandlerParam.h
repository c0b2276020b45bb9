// One asset load request and its result, handed to the load callback.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"

class AssetBundleData;

class HandlerParam {
 public:
  bool isSucess = false;  // set only by the asynchronous paths
  std::string assetName;  // the short name the feature asked for
  std::any paramObj;      // the caller's argument, passed through untouched
  std::shared_ptr<AssetBundleData>
      m_assetBundleData;                 // the opened bundle record of the second loader's scene load
  engine::Ref<engine::Object> assetObj;  // the loaded asset, or absent
  int count = 0;                         // free for the caller
  std::string fullAssetName;             // the asset path that was loaded (before any default fallback)
};

// The load callback: takes the request record; the record lives as long as someone holds it.
using LoadCallBackHandler = std::function<void(const std::shared_ptr<HandlerParam>&)>;

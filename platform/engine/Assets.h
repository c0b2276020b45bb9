// Asset objects that bundles hold beside object templates: texts and bytes, textures, audio
// clips, animation clips, configuration assets, scene data and the dependency manifest. Code
// holds them through Ref<T>, like scene objects: unloading a bundle with its loaded objects
// makes every such handle absent.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/BundleManifest.h"
#include "platform/engine/Object.h"
#include "platform/engine/TemplateData.h"

namespace engine {

// Text or raw bytes (tables, map files, scripts).
class TextAsset final : public Object {
 public:
  TextAsset(std::string name, std::string bytes) : Object(std::move(name)), m_bytes(std::move(bytes)) {}
  const std::string& text() const { return m_bytes; }
  const std::string& bytes() const { return m_bytes; }

 private:
  std::string m_bytes;  // the file's bytes; text() reads them as UTF-8
};

// An image: its size and the image file's bytes (nothing is decoded or drawn).
class Texture2D final : public Object {
 public:
  static constexpr std::uint32_t kMaxSide = 1u << 16;  // bigger images are refused

  Texture2D(std::string name, int width, int height, std::string bytes)
      : Object(std::move(name)), m_width(width), m_height(height), m_bytes(std::move(bytes)) {}
  int width() const { return m_width; }
  int height() const { return m_height; }
  const std::string& bytes() const { return m_bytes; }

 private:
  int m_width;
  int m_height;
  std::string m_bytes;  // the image file as packed
};

// The play length in seconds of an Ogg Vorbis file: the last page's granule position over the
// identification header's sample rate; 0 for anything else (other formats, damaged files).
float OggVorbisLength(std::string_view bytes);

// A sound: the sound file's bytes and its length (nothing is decoded or played).
class AudioClip final : public Object {
 public:
  AudioClip(std::string name, std::string bytes)
      : Object(std::move(name)), m_bytes(std::move(bytes)), m_length(OggVorbisLength(m_bytes)) {}
  const std::string& bytes() const { return m_bytes; }
  float length() const { return m_length; }  // seconds; 0 when unknown

 private:
  std::string m_bytes;
  float m_length;
};

// An animation clip as described by its XML (<AnimationClip length="0.5" wrap="Once">):
// its length and wrap mode, and the description for an animation player to read.
class AnimationClip final : public Object {
 public:
  AnimationClip(std::string name, float length, std::string wrapMode, std::string xml)
      : Object(std::move(name)), m_length(length), m_wrapMode(std::move(wrapMode)), m_xml(std::move(xml)) {}
  float length() const { return m_length; }
  const std::string& wrapMode() const { return m_wrapMode; }
  const std::string& xml() const { return m_xml; }

 private:
  float m_length;          // seconds
  std::string m_wrapMode;  // "Once" unless the clip says otherwise
  std::string m_xml;       // the whole description
};

// A configuration asset: named values (<Config><Value key="k" value="v"/></Config>).
class ConfigAsset final : public Object {
 public:
  ConfigAsset(std::string name, std::map<std::string, std::string, std::less<>> values)
      : Object(std::move(name)), m_values(std::move(values)) {}
  bool Has(std::string_view key) const { return m_values.find(key) != m_values.end(); }
  // The value of a key; empty when missing.
  std::string Get(std::string_view key) const;
  const std::map<std::string, std::string, std::less<>>& values() const { return m_values; }

 private:
  std::map<std::string, std::string, std::less<>> m_values;
};

// The object trees of a scene file; opening its bundle makes the scene loadable by name.
class SceneAsset final : public Object {
 public:
  SceneAsset(std::string name, TemplateDocument document)
      : Object(std::move(name)), m_document(std::move(document)) {}
  const TemplateDocument& document() const { return m_document; }

 private:
  TemplateDocument m_document;
};

// The main manifest: every bundle with its dependencies.
class AssetBundleManifest final : public Object {
 public:
  AssetBundleManifest(std::string name, BundleManifestData data)
      : Object(std::move(name)), m_data(std::move(data)), m_hasCycle(!m_data.FindAnyCycle().empty()) {}
  std::vector<std::string> GetAllAssetBundles() const { return m_data.GetAllAssetBundles(); }
  std::vector<std::string> GetDirectDependencies(std::string_view bundle) const {
    return m_data.GetDirectDependencies(bundle);
  }
  std::vector<std::string> GetAllDependencies(std::string_view bundle) const {
    return m_data.GetAllDependencies(bundle);
  }
  // A manifest without a cycle (the usual one) answers without a walk.
  std::vector<std::string> FindCycle(std::string_view bundle) const {
    return m_hasCycle ? m_data.FindCycle(bundle) : std::vector<std::string>();
  }

 private:
  BundleManifestData m_data;
  bool m_hasCycle;  // some bundle's dependencies lead back to it (a damaged manifest)
};

}  // namespace engine

// Arbitrary bytes as a template or scene file. A parsed template builds its object tree.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/TemplateBuilder.h"
#include "platform/engine/TemplateData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    engine::Debug::SetSink([](const engine::LogEntry&) {});
    return true;
  }();
  (void)quiet;
  engine::TemplateError error;
  auto document =
      engine::ParseTemplateDocument(std::string_view(reinterpret_cast<const char*>(data), size), &error);
  if (document && !document->isScene) engine::BuildTemplateObject(*document);
  return 0;
}

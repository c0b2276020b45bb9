// resource_server: the local resource server of the demo. Serves the server list document at
// "/serverlist.xml" (its addresses pointing back at this server) and the files of a release
// folder (the content packer's --release output lives at <root>/Android/R<n>/BundleAssets/).
//
//   resource_server --root DIR [--host 127.0.0.1] [--port 0] [--port-file FILE]
//                   [--flag 3] [--min-version 1.0.0] [--quiet]
//
// Port 0 picks a free port; --port-file writes the port chosen (for scripts). Every request is
// printed as "<method> <path> <status> <bytes>". It is also the demo's analytics collector: each
// form posted to "/client/loading" is printed as "analytics <step>:" and its fields in the order
// sent, one "  name=value" line each (printed even with --quiet).
#include <httplib.h>

#include <charconv>
#include <csignal>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/engine/AtomicFile.h"
#include "platform/http/WWWForm.h"

namespace {

httplib::Server* g_server = nullptr;

void Stop(int) {
  if (g_server) g_server->stop();
}

int Usage() {
  std::fputs(
      "usage: resource_server --root DIR [--host HOST] [--port N] [--port-file FILE] [--flag F] "
      "[--min-version V] [--quiet]\n",
      stderr);
  return 2;
}

std::string ServerList(const std::string& base, const std::string& flag, const std::string& minVersion) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Root>\n"
         "  <ClientAddress><Android release=\"" +
         base +
         "app\"/></ClientAddress>\n"
         "  <ResourcesAddress><Android release=\"" +
         base +
         "\"/></ResourcesAddress>\n"
         "  <ClientVersion><Android minVersion=\"" +
         minVersion +
         "\" maxVersion=\"99.0.0\"/></ClientVersion>\n"
         "  <ResourceVersion><Android Version=\"1\"/></ResourceVersion>\n"
         "  <UpdateFlag><Android Flag=\"" +
         flag + "\"/></UpdateFlag>\n</Root>\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string root, host = "127.0.0.1", portFile, flag = "3", minVersion = "1.0.0";
  int port = 0;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string& target) {
      if (i + 1 >= argc) return false;
      target = argv[++i];
      return true;
    };
    std::string number;
    if (arg == "--root") {
      if (!value(root)) return Usage();
    } else if (arg == "--host") {
      if (!value(host)) return Usage();
    } else if (arg == "--port") {
      if (!value(number)) return Usage();
      const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), port);
      if (ec != std::errc{} || end != number.data() + number.size() || port < 0 || port > 65535)
        return Usage();
    } else if (arg == "--port-file") {
      if (!value(portFile)) return Usage();
    } else if (arg == "--flag") {
      if (!value(flag)) return Usage();
    } else if (arg == "--min-version") {
      if (!value(minVersion)) return Usage();
    } else if (arg == "--quiet") {
      quiet = true;
    } else {
      return Usage();
    }
  }
  if (root.empty()) return Usage();

  httplib::Server server;
  server.set_tcp_nodelay(true);  // a small answer on a kept-alive connection goes out at once
  server.set_keep_alive_max_count(100);
  if (!server.set_mount_point("/", root)) {
    std::fprintf(stderr, "resource_server: no folder %s\n", root.c_str());
    return 1;
  }
  const int bound = port == 0 ? server.bind_to_any_port(host) : (server.bind_to_port(host, port) ? port : -1);
  if (bound <= 0) {
    std::fprintf(stderr, "resource_server: cannot listen on %s:%d\n", host.c_str(), port);
    return 1;
  }
  const std::string base = "http://" + host + ":" + std::to_string(bound) + "/";
  const std::string list = ServerList(base, flag, minVersion);
  server.Get("/serverlist.xml", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(list, "application/xml");
  });
  server.set_payload_max_length(1 << 20);  // an analytics form is a few hundred bytes
  server.Post("/client/loading", [](const httplib::Request& request, httplib::Response& response) {
    const auto fields = http::WWWForm::Decode(request.body);
    std::string step;
    for (const auto& [name, value] : fields) {
      if (name == "step") step = value;
    }
    std::string text = "analytics " + step + ":\n";
    for (const auto& [name, value] : fields) text += "  " + name + "=" + value + "\n";
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
    response.set_content("ok", "text/plain");
  });
  if (!quiet) {
    server.set_logger([](const httplib::Request& request, const httplib::Response& response) {
      std::printf("%s %s %d %zu\n", request.method.c_str(), request.path.c_str(), response.status,
                  response.body.size());
      std::fflush(stdout);
    });
  }
  if (!portFile.empty()) {
    if (auto error =
            engine::WriteFileAtomically(portFile, std::to_string(bound), engine::FileAccess::Shared)) {
      std::fprintf(stderr, "resource_server: %s\n", error->c_str());
      return 1;
    }
  }
  std::printf("resource_server: %sserverlist.xml (flag %s), files from %s\n", base.c_str(), flag.c_str(),
              root.c_str());
  std::fflush(stdout);
  g_server = &server;
  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  server.listen_after_bind();
  return 0;
}

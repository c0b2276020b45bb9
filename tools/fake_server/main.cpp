// fake_server: the tests' fake game server as a program. It listens on loopback, answers from a
// script (a JSON file, or the built-in demo script) and prints every packet it receives and
// sends. Stops on SIGINT/SIGTERM or after --seconds.
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "platform/engine/AtomicFile.h"
#include "tests/support/DemoAnswers.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/FakePayVerifier.h"
#include "tests/support/FakeServerScript.h"

namespace {

using support::DemoScript;
using support::FakeGameServer;
using support::LoadScript;

// Set by the signal handler and polled by the wait loop in main. It is atomic because a handler
// can interrupt the loop at any point, and the loop must still see the new value.
std::atomic<bool> g_stop{false};
// Does nothing but raise the flag, since printing or tearing down the server is not allowed inside
// a signal handler. The loop in main notices the flag and the shutdown runs there as ordinary
// code.
void OnSignal(int) {
  g_stop = true;
}

// Goes to stdout for --help and to stderr after a bad option. The script layout at its end is the
// format that --script files are parsed from.
const char* kUsage =
    "usage: fake_server [--host ADDR] [--port N] [--port-file FILE] [--script FILE] [--seconds S]\n"
    "                   [--pay-key KEY] [--translate-port-file FILE]\n"
    "  --host ADDR       address to listen on (default 127.0.0.1)\n"
    "  --port N          port to listen on (default 0: a free port)\n"
    "  --port-file FILE  write the port listened on to FILE once listening\n"
    "  --translate-port-file FILE  write the port of the chat's translation service to FILE\n"
    "  --script FILE     JSON script; without one: echo command 0, answer 1 with a login reply and 115\n"
    "                    with the server time, push 10002 (resources grown) 1 s after each accept\n"
    "                    (the login carries a buff and an item; the item use and the two shops\n"
    "                    take items, diamonds and alliance coin from a bag and purse of their own and\n"
    "                    push the new balance; the rename, name check, flag and alliance rename\n"
    "                    commands are answered; push 10013 (a buff) 1.5 s and\n"
    "                    10008 (an item) 2 s after each accept, then from 2.5 s a bag list, a shield,\n"
    "                    the lord, VIP, the zombie attack's end, the alliance coin and a reward; the\n"
    "                    login holds a building queue, and 10001 brings a training queue at 3.2 s\n"
    "                    and its completion at 8.2 s)\n"
    "                    Army, whatever the script: 162 trains soldiers (a training queue, or at once)\n"
    "                    and ends with the army push 10006; 161 dismisses soldiers; 241 builds traps\n"
    "                    (a trap-building queue, then the trap push 10022); 164 hides soldiers (the\n"
    "                    army list and a shelter queue; its end or cancel brings them home, 10006)\n"
    "                    Queues, whatever the script: 163 (healing) starts one (then 10006), 112 speeds it "
    "up\n"
    "                    with an item or diamonds, 116 finishes one within 300 s free, 111 cancels,\n"
    "                    113 and 307 ask help; each change is pushed as 10001, and so is each\n"
    "                    queue's completion when its time is up; a later login lists the queues\n"
    "                    still running\n"
    "                    Always: building create, upgrade and remove (100 to 102) start a five-second\n"
    "                    building queue and push the building's new record at its end (at once\n"
    "                    when finished with diamonds)\n"
    "                    City areas, whatever the script: 103 names an area's defenders, traps,\n"
    "                    wall and might; 104 answers the attack with the replay of a victory whose\n"
    "                    steps kill what it reports; 201 gives the last such replay again\n"
    "                    Tutorial, whatever the script: the last report (701) of each account is\n"
    "                    kept and given with its next login; an account not seen yet starts with\n"
    "                    the login's records, account \"newcomer\" with none (a new player)\n"
    "  --seconds S       stop after S seconds (default: until SIGINT or SIGTERM)\n"
    "  --pay-key KEY     verify store purchases (601) signed with KEY and credit their diamonds\n"
    "script: {\"echo\": [0], \"close_on\": [id], \"stall_on\": [id],\n"
    "         \"replies\": [{\"cmd\": 115, \"status\": 0, \"record\": \"common.ItemSpec\", \"fields\": "
    "{...}}],\n"
    "         \"pushes\": [{\"at_ms\": 1000, \"cmd\": 10002, \"record\": \"common.UserResource\", "
    "\"fields\": {...}}]}\n";

}  // namespace

// Parses the options, sets up the server inside one try block, then sleeps until told to stop.
// Returns 0 after --help or a normal stop, 1 when setup throws, and 2 for a bad option or port.
int main(int argc, char** argv) {
  std::string host = "127.0.0.1", portFile, translatePortFile, scriptFile, payKey;
  // Wider than a port number, so that 70000 reaches the range check below as it is; converted to
  // uint16_t straight away it would turn into 4464.
  long port = 0;
  // Any negative value means no time limit, while 0 ends the wait loop on its first pass.
  double seconds = -1;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option that needs a value but stands last on the command line matches none of the
    // branches that test this, and so ends in the bad option message.
    const bool hasValue = i + 1 < argc;
    if (a == "--help" || a == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--host" && hasValue) {
      host = argv[++i];
    } else if (a == "--port" && hasValue) {
      port = std::strtol(argv[++i], nullptr, 10);
    } else if (a == "--port-file" && hasValue) {
      portFile = argv[++i];
    } else if (a == "--translate-port-file" && hasValue) {
      translatePortFile = argv[++i];
    } else if (a == "--script" && hasValue) {
      scriptFile = argv[++i];
    } else if (a == "--pay-key" && hasValue) {
      payKey = argv[++i];
    } else if (a == "--seconds" && hasValue) {
      seconds = std::strtod(argv[++i], nullptr);
    } else {
      std::fprintf(stderr, "fake_server: bad option %s\n%s", a.c_str(), kUsage);
      return 2;
    }
  }
  if (port < 0 || port > 65535) {
    std::fprintf(stderr, "fake_server: bad port %ld\n", port);
    return 2;
  }
  try {
    // The demo script is only the starting value: a script file replaces it whole, and nothing is
    // merged. A file that is missing or is not valid JSON throws, which ends the program with 1.
    nlohmann::json script = DemoScript();
    if (!scriptFile.empty()) {
      std::ifstream in(scriptFile);
      if (!in) throw std::runtime_error("cannot read " + scriptFile);
      script = nlohmann::json::parse(in);
    }
    FakeGameServer server(host, static_cast<uint16_t>(port));
    // Set before the script is loaded and before the port is announced. Each line is flushed
    // because stdout is block-buffered when it goes to a pipe or file, where a watching test would
    // otherwise see the packets late.
    server.SetTrace([](const std::string& line) {
      std::printf("fake_server: %s\n", line.c_str());
      std::fflush(stdout);
    });
    LoadScript(server, script);
    // Kept as a named object so that it lives through the wait loop; a temporary would be gone at
    // the end of this statement. Declared after the server, it is also destroyed before it. The
    // last argument is true only when no script file was given.
    const support::DemoAnswers answers(server, script, scriptFile.empty());
    if (!payKey.empty())
      support::FakePayVerifier::Serve(std::make_shared<support::FakePayVerifier>(payKey), server);
    // Prints the port the server reports, not the option, because with --port 0 the two differ.
    std::printf("fake_server: listening on %s:%u\n", server.Host().c_str(), server.Port());
    std::fflush(stdout);
    // Written before the main port file, so a script that waits for that one can expect this one
    // to be in place already. A failed write is reported, but the server keeps running.
    if (!translatePortFile.empty()) {
      const std::string service = answers.TranslateHost();
      if (auto error = engine::WriteFileAtomically(
              translatePortFile, service.substr(service.rfind(':') + 1) + "\n", engine::FileAccess::Shared))
        std::fprintf(stderr, "fake_server: %s\n", error->c_str());
    }
    if (!portFile.empty()) {
      if (auto error = engine::WriteFileAtomically(portFile, std::to_string(server.Port()) + "\n",
                                                   engine::FileAccess::Shared))
        std::fprintf(stderr, "fake_server: %s\n", error->c_str());
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // The time limit counts from here, after setup, and on the steady clock, so a change of the
    // system time neither shortens nor extends it.
    const auto start = std::chrono::steady_clock::now();
    while (!g_stop) {
      if (seconds >= 0 && std::chrono::steady_clock::now() - start >= std::chrono::duration<double>(seconds))
        break;
      // Bounds how late a stop is noticed: a signal or the end of --seconds takes effect within
      // about 50 ms, without keeping a processor busy.
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::printf("fake_server: stopping\n");
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "fake_server: %s\n", ex.what());
    return 1;
  }
  return 0;
}

/*
 * Accepts loopback or other TCP clients and answers their packets by rules looked up under the
 * command id. One thread runs the io context, and the sessions are touched on that thread alone:
 * each reads a header, then a body, applies the rule and reads the next header. Public calls
 * either change or read the state under the mutex, or post their work to that thread and return
 * before it is done. Tests wait on one condition variable, which is notified as packets arrive and
 * connections open or close. Rules can change at any time, while scheduled pushes are copied at
 * accept and so must be set before the client connects.
 */
#include "tests/support/FakeGameServer.h"

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "net/TCPGameServerCmds.h"
#include "platform/engine/BigEndian.h"

namespace support {
namespace {

using engine::GetBigEndian;
using engine::PutBigEndian;
using tcp = asio::ip::tcp;

// Client header, big-endian: flags at offset 2, command at 3 (2 bytes), check number at 5 (4
// bytes) and body size at 9 (4 bytes), which makes 13. The first 2 bytes are not looked at.
constexpr std::size_t kClientHeaderSize = 13;
// Checked before the body buffer is resized, since the 4-byte size field could otherwise ask for
// nearly 4 GiB.
constexpr uint32_t kMaxClientBody = 16u * 1024 * 1024;

// How a request id is answered.
struct Rule {
  // A command without a rule is still recorded and traced, but gets no answer.
  enum class Kind { Reply, Answer, Echo, Close, Stall } kind = Kind::Reply;
  ServerPacket reply;
  FakeGameServer::Answer answer;
};

std::string Describe(int cmd, std::size_t size) {
  return "cmd " + std::to_string(cmd) + " (" + Network::CmdIdName(cmd) + "), " + std::to_string(size) +
         " body bytes";
}

}  // namespace

// Flag 0x08 marks a compressed body. One that fails to inflate gives an empty vector.
std::vector<uint8_t> ClientPacket::Inflated() const {
  if ((flags & 0x08) == 0) return body;
  auto inflated = Network::DataHelper::Uncompress(body);
  return inflated ? *inflated : std::vector<uint8_t>{};
}

// The header is 15 bytes: 2 marker, 1 flags, 2 command, 2 status, 4 zero and 4 body size. The body
// goes out as given, and the flag is worked out from its bytes, so nothing is compressed here.
std::vector<uint8_t> EncodeServerPacket(const ServerPacket& packet) {
  std::vector<uint8_t> out;
  out.reserve(15 + packet.body.size());
  PutBigEndian(out, 0xBAFC, 2);
  out.push_back(Network::DataHelper::ChcekUnpress(packet.body) ? 0x08 : 0x00);
  PutBigEndian(out, static_cast<uint16_t>(packet.cmd), 2);
  PutBigEndian(out, static_cast<uint16_t>(packet.status), 2);
  PutBigEndian(out, 0, 4);
  PutBigEndian(out, static_cast<uint32_t>(packet.body.size()), 4);
  out.insert(out.end(), packet.body.begin(), packet.body.end());
  return out;
}

// ---------------------------------------------------------------------------------------------
// [SECTION] server state; everything below `mutex` is guarded by it
// ---------------------------------------------------------------------------------------------

struct Session;

struct FakeGameServer::Impl : std::enable_shared_from_this<FakeGameServer::Impl> {
  Impl(const std::string& h, uint16_t p) : host(h), acceptor(io) {
    const tcp::endpoint endpoint(asio::ip::make_address(host), p);
    acceptor.open(endpoint.protocol());
    acceptor.set_option(tcp::acceptor::reuse_address(true));
    acceptor.bind(endpoint);
    // Listening starts in the constructor, so a client can connect as soon as the server object
    // exists.
    acceptor.listen();
    // Read back from the socket because port 0 lets the system choose a free one.
    port = acceptor.local_endpoint().port();
  }

  // Kept apart from the constructor because shared_from_this needs an owning shared_ptr. The
  // accept is queued before the thread starts, as run() returns at once when it has no work.
  void Start() {
    Accept();
    thread = std::thread([self = shared_from_this()] { self->io.run(); });
  }

  // The closing is posted so that sockets and sessions are still touched by their own thread. That
  // thread is joined here, so the server must not be destroyed from inside an answer or trace
  // function, which run on it.
  void Stop() {
    asio::post(io, [this] {
      asio::error_code ignored;
      acceptor.close(ignored);
      CloseSessions();
      io.stop();
    });
    if (thread.joinable()) thread.join();
  }

  void Accept();
  void CloseSessions();
  // The function is copied under the lock and called outside it, so it may call methods that lock
  // the mutex. Callers must not hold the mutex either.
  void Trace(const std::string& line) {
    std::function<void(const std::string&)> t;
    {
      std::lock_guard lock(mutex);
      t = trace;
    }
    if (t) t(line);
  }

  std::string host;
  uint16_t port = 0;
  asio::io_context io;
  tcp::acceptor acceptor;
  std::thread thread;

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::map<int, Rule> rules;
  std::vector<std::pair<Millis, ServerPacket>> scheduled;
  std::vector<ClientPacket> received;
  int accepted = 0;
  int open = 0;
  int stalledOpen = 0;                             // of the open ones
  std::vector<std::shared_ptr<Session>> sessions;  // io thread only
  std::function<void(const std::string&)> trace;
};

// One accepted connection; used on the io thread only.
struct Session : std::enable_shared_from_this<Session> {
  Session(FakeGameServer::Impl& s, tcp::socket sock, int n) : server(s), socket(std::move(sock)), id(n) {}

  void Start(const std::vector<std::pair<FakeGameServer::Millis, ServerPacket>>& pushes) {
    for (const auto& push : pushes) {
      auto timer = std::make_shared<asio::steady_timer>(server.io, push.first);
      timer->async_wait([self = shared_from_this(), timer, packet = push.second](const asio::error_code& ec) {
        // Close cancels the timers, which then arrive here with an error and send nothing.
        if (!ec) self->Send(packet, "push");
      });
      timers.push_back(timer);
    }
    ReadHeader();
  }

  void ReadHeader() {
    // A stalled session stops reading but keeps its socket open. A read already pending when Stall
    // is called still completes, and its packet is recorded without a reply.
    if (stalled || closed) return;
    asio::async_read(socket, asio::buffer(header),
                     [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                       if (self->closed) return;
                       if (ec) return self->Close("client closed");
                       const uint32_t size = GetBigEndian(self->header.data() + 9, 4);
                       if (size > kMaxClientBody) return self->Close("body too large");
                       self->body.resize(size);
                       self->ReadBody();
                     });
  }

  // An empty body completes at once, so a packet of just a header takes the same path.
  void ReadBody() {
    asio::async_read(socket, asio::buffer(body),
                     [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                       if (ec) return self->Close("client closed");
                       self->OnPacket();
                     });
  }

  void OnPacket() {
    ClientPacket packet;
    packet.session = id;
    packet.flags = header[2];
    // The cast keeps the sign: 0xFFFF on the wire becomes command -1.
    packet.cmd = static_cast<int16_t>(GetBigEndian(header.data() + 3, 2));
    packet.checkNum = static_cast<int32_t>(GetBigEndian(header.data() + 5, 4));
    packet.body = body;
    // Echoed before the record, the trace and the rules, so Received and WaitForReceived do not
    // count these packets and a rule for this id has no effect.
    if (packet.cmd == FakeGameServer::kRoundTripCmd) {
      SendRaw(EncodeServerPacket({packet.cmd, 0, packet.body}));
      return ReadHeader();
    }
    // The rule is copied so that its answer function runs without the mutex and may itself set
    // rules or push packets.
    std::optional<Rule> rule;
    {
      std::lock_guard lock(server.mutex);
      server.received.push_back(packet);
      if (auto it = server.rules.find(packet.cmd); it != server.rules.end()) rule = it->second;
    }
    // Waiters are woken before the reply is sent, so WaitForReceived returning does not mean the
    // client has been answered.
    server.changed.notify_all();
    const std::string text = packet.flags & 0x08 ? std::string() : packet.Text();
    // The text is quoted in the trace when the body is uncompressed, 1 to 32 bytes long and
    // printable ASCII; a 33-byte body shows just its size.
    const bool printable =
        !text.empty() && text.size() <= 32 &&
        std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    server.Trace("#" + std::to_string(id) + " recv " + Describe(packet.cmd, packet.body.size()) +
                 (printable ? " \"" + text + "\"" : ""));
    if (rule) {
      switch (rule->kind) {
        case Rule::Kind::Reply: Send(rule->reply, "reply"); break;
        case Rule::Kind::Answer:
          // Runs on the io thread, so a slow answer function holds up the other connections too.
          // Its packets go out in the order returned.
          for (const auto& reply : rule->answer(packet)) Send(reply, "reply");
          break;
        case Rule::Kind::Echo: Send({packet.cmd, 0, packet.body}, "echo"); break;
        // Close and Stall return here, so no further header is read.
        case Rule::Kind::Close: return Close("closed on request");
        case Rule::Kind::Stall: MarkStalled(); return server.Trace("#" + std::to_string(id) + " stalled");
      }
    }
    ReadHeader();
  }

  void Send(const ServerPacket& packet, const char* what) {
    if (stalled || closed) return;
    server.Trace("#" + std::to_string(id) + " " + what + " " + Describe(packet.cmd, packet.body.size()) +
                 ", status " + std::to_string(packet.status));
    SendRaw(EncodeServerPacket(packet));
  }

  // One write runs at a time, since overlapping ones could mix their bytes. With packets A and B,
  // A makes the size 1 and starts writing; B makes it 2 and waits until A's completion removes A
  // and writes B. The front entry must stay in the queue until then, because asio does not own the
  // buffer.
  void SendRaw(std::vector<uint8_t> bytes) {
    if (stalled || closed) return;
    outbox.push_back(std::move(bytes));
    if (outbox.size() == 1) WriteNext();
  }

  void WriteNext() {
    asio::async_write(socket, asio::buffer(outbox.front()),
                      [self = shared_from_this()](const asio::error_code& ec, std::size_t) {
                        if (self->closed) return;  // nothing more goes out after a close
                        if (ec) return self->Close("write failed");
                        self->outbox.pop_front();
                        if (!self->outbox.empty()) self->WriteNext();
                      });
  }

  // Blocks new sends, but what is already in the outbox still goes out.
  void MarkStalled() {
    if (stalled || closed) return;
    stalled = true;
    std::lock_guard lock(server.mutex);
    ++server.stalledOpen;
  }

  // The closed flag makes a second call do nothing, so the counters drop once per connection.
  // Socket errors are ignored, as the client may already be gone.
  void Close(const std::string& why) {
    if (closed) return;
    closed = true;
    asio::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    for (auto& t : timers) t->cancel();
    {
      std::lock_guard lock(server.mutex);
      --server.open;
      // Keeps stalledOpen a count of open connections: with 3 open and 1 stalled, closing the
      // stalled one leaves 2 and 0, so 2 are answering before and after.
      if (stalled) --server.stalledOpen;
    }
    server.changed.notify_all();
    server.Trace("#" + std::to_string(id) + " " + why);
  }

  FakeGameServer::Impl& server;
  tcp::socket socket;
  int id;
  std::array<uint8_t, kClientHeaderSize> header{};
  std::vector<uint8_t> body;
  std::deque<std::vector<uint8_t>> outbox;
  std::vector<std::shared_ptr<asio::steady_timer>> timers;
  bool stalled = false;
  bool closed = false;
};

void FakeGameServer::Impl::Accept() {
  acceptor.async_accept([this](const asio::error_code& ec, tcp::socket socket) {
    // Returning without another Accept ends the chain of accepts.
    if (ec) return;  // the acceptor was closed
    socket.set_option(tcp::no_delay(true));
    std::vector<std::pair<Millis, ServerPacket>> pushes;
    int id;
    {
      std::lock_guard lock(mutex);
      // Ids start at 1 and are not reused; they are the "#" numbers in the trace.
      id = ++accepted;
      ++open;
      pushes = scheduled;
    }
    changed.notify_all();
    auto session = std::make_shared<Session>(*this, std::move(socket), id);
    // Closed sessions stay in the list until the next accept; sends to them are dropped meanwhile.
    std::erase_if(sessions, [](const std::shared_ptr<Session>& s) { return s->closed; });
    sessions.push_back(session);
    Trace("#" + std::to_string(id) + " accepted");
    session->Start(pushes);
    Accept();
  });
}

void FakeGameServer::Impl::CloseSessions() {
  // Close does not change the list, so the loop can walk it while closing.
  for (auto& s : sessions) s->Close("closed by server");
  sessions.clear();
}

// ---------------------------------------------------------------------------------------------
// [SECTION] public operations
// ---------------------------------------------------------------------------------------------

FakeGameServer::FakeGameServer(const std::string& host, uint16_t port)
    : m_impl(std::make_shared<Impl>(host, port)) {
  m_impl->Start();
}

FakeGameServer::~FakeGameServer() {
  m_impl->Stop();
}

uint16_t FakeGameServer::Port() const {
  return m_impl->port;
}
const std::string& FakeGameServer::Host() const {
  return m_impl->host;
}

// Replaces any earlier rule for this command, of whatever kind, from the next packet looked up.
void FakeGameServer::ReplyTo(int cmd, ServerPacket reply) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->rules[cmd] = Rule{Rule::Kind::Reply, std::move(reply), {}};
}

void FakeGameServer::AnswerWith(int cmd, Answer answer) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->rules[cmd] = Rule{Rule::Kind::Answer, {}, std::move(answer)};
}

void FakeGameServer::EchoTo(int cmd) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->rules[cmd] = Rule{Rule::Kind::Echo, {}, {}};
}

void FakeGameServer::CloseOn(int cmd) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->rules[cmd] = Rule{Rule::Kind::Close, {}, {}};
}

void FakeGameServer::StallOn(int cmd) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->rules[cmd] = Rule{Rule::Kind::Stall, {}, {}};
}

// The delay counts from each connection's own accept; connections already accepted do not get this
// push.
void FakeGameServer::PushAt(Millis afterAccept, ServerPacket push) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->scheduled.emplace_back(afterAccept, std::move(push));
}

// Reaches the sessions present when the posted work runs; a client accepted later does not get the
// packet.
void FakeGameServer::Push(const ServerPacket& packet) {
  asio::post(m_impl->io, [impl = m_impl, packet] {
    for (auto& s : impl->sessions) s->Send(packet, "push");
  });
}

// Sends the bytes without adding a header or a trace line, so the caller can send broken or
// partial packets.
void FakeGameServer::SendRaw(std::vector<uint8_t> bytes) {
  asio::post(m_impl->io, [impl = m_impl, bytes = std::move(bytes)]() mutable {
    // The last session takes the bytes themselves, so that a large stream is not copied again
    // before its first byte goes out.
    auto& sessions = impl->sessions;
    for (std::size_t i = 0; i < sessions.size(); ++i)
      sessions[i]->SendRaw(i + 1 == sessions.size() ? std::move(bytes) : bytes);
  });
}

// The acceptor stays open, so clients can connect again.
void FakeGameServer::CloseAll() {
  asio::post(m_impl->io, [impl = m_impl] { impl->CloseSessions(); });
}

void FakeGameServer::Stall() {
  asio::post(m_impl->io, [impl = m_impl] {
    for (auto& s : impl->sessions) s->MarkStalled();
  });
}

std::vector<ClientPacket> FakeGameServer::Received() const {
  std::lock_guard lock(m_impl->mutex);
  return m_impl->received;
}

int FakeGameServer::Accepted() const {
  std::lock_guard lock(m_impl->mutex);
  return m_impl->accepted;
}

int FakeGameServer::OpenConnections() const {
  std::lock_guard lock(m_impl->mutex);
  return m_impl->open;
}

int FakeGameServer::AnsweringConnections() const {
  std::lock_guard lock(m_impl->mutex);
  return m_impl->open - m_impl->stalledOpen;
}

// Counts packets since the server started, not since the call, so a count already reached returns
// true at once. False means the timeout passed first.
bool FakeGameServer::WaitForReceived(std::size_t count, Millis timeout) const {
  std::unique_lock lock(m_impl->mutex);
  return m_impl->changed.wait_for(lock, timeout, [&] { return m_impl->received.size() >= count; });
}

bool FakeGameServer::WaitForAccepted(int count, Millis timeout) const {
  std::unique_lock lock(m_impl->mutex);
  return m_impl->changed.wait_for(lock, timeout, [&] { return m_impl->accepted >= count; });
}

// Waits for exactly this count, as the number can fall as well as rise; a value held just briefly
// may be missed.
bool FakeGameServer::WaitForOpenConnections(int count, Millis timeout) const {
  std::unique_lock lock(m_impl->mutex);
  return m_impl->changed.wait_for(lock, timeout, [&] { return m_impl->open == count; });
}

// An empty function turns tracing off.
void FakeGameServer::SetTrace(std::function<void(const std::string&)> trace) {
  std::lock_guard lock(m_impl->mutex);
  m_impl->trace = std::move(trace);
}

}  // namespace support

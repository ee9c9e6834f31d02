#include "app/display.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <cerrno>
#include <cstring>
#include <string>

namespace rivantix {
namespace {

constexpr int kConnectTimeoutMilliseconds = 2000;

// Connects a socket to an address, waiting at most the timeout; true when it connected.
bool Connects(int family, const sockaddr* address, socklen_t length) {
  const int socketFd = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (socketFd < 0) return false;
  bool connected = connect(socketFd, address, length) == 0;
  if (!connected && errno == EINPROGRESS) {
    pollfd waiting{socketFd, POLLOUT, 0};
    int error = 0;
    socklen_t size = sizeof error;
    connected = poll(&waiting, 1, kConnectTimeoutMilliseconds) == 1 &&
                getsockopt(socketFd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
  }
  close(socketFd);
  return connected;
}

// A local socket by its path; with `abstract`, in Linux's abstract namespace instead.
bool LocalSocketAnswers(const std::string& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (path.size() + offset >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path + offset, path.data(), path.size());
  const auto length =
      static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size() + 1);
  return Connects(AF_UNIX, reinterpret_cast<const sockaddr*>(&address), length);
}

bool TcpAnswers(const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
  bool answers = false;
  for (addrinfo* at = found; at != nullptr && !answers; at = at->ai_next) {
    answers = Connects(at->ai_family, at->ai_addr, at->ai_addrlen);
  }
  freeaddrinfo(found);
  return answers;
}

// An X11 display "[host]:number[.screen]": a local server listens on /tmp/.X11-unix/X<number>
// (or the same name in the abstract namespace), a remote one on TCP port 6000 + number.
bool XDisplayAnswers(const QByteArray& display) {
  const qsizetype colon = display.lastIndexOf(':');
  if (colon < 0) return false;
  const QByteArray host = display.left(colon);
  bool isNumber = false;
  const int number = display.mid(colon + 1).split('.').front().toInt(&isNumber);
  if (!isNumber || number < 0) return false;
  if (host.isEmpty() || host == "unix") {
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    return LocalSocketAnswers(path, false) || LocalSocketAnswers(path, true);
  }
  return TcpAnswers(host.toStdString(), 6000 + number);
}

// A Wayland compositor: WAYLAND_DISPLAY is a socket path, or a name in XDG_RUNTIME_DIR.
bool WaylandAnswers(const QByteArray& name) {
  if (name.startsWith('/')) return LocalSocketAnswers(name.toStdString(), false);
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  return !runtime.isEmpty() && LocalSocketAnswers((runtime + '/' + name).toStdString(), false);
}

// The platform asked for by -platform or QT_QPA_PLATFORM; empty for Qt's own choice.
QByteArray ChosenPlatform(int argc, char* argv[]) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0) {
      return argv[i + 1];
    }
  }
  return qgetenv("QT_QPA_PLATFORM");
}

}  // namespace

bool DisplayAvailable(int argc, char* argv[]) {
  const QByteArray display = qgetenv("DISPLAY");
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  const bool x = !display.isEmpty() && XDisplayAnswers(display);
  const bool compositor = !wayland.isEmpty() && WaylandAnswers(wayland);
  const QByteArray platform = ChosenPlatform(argc, argv);
  // A platform list ("wayland;xcb") is tried in order; "xcb:option" carries options.
  if (platform.isEmpty()) return x || compositor;
  for (const QByteArray& each : platform.split(';')) {
    const QByteArray name = each.split(':').front();
    if (name == "xcb" ? x : name.startsWith("wayland") ? compositor : true) return true;
  }
  return false;
}

}  // namespace rivantix

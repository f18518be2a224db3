// The desktop's accessibility bus, started through the session bus's own library.
#include "host/qt/AccessibilityBus.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <QAccessible>
#include <cstdlib>
#include <string>

namespace wendro {
namespace {

// True when the session bus library would find a session bus, rather than launch one: one is
// named, or the user's runtime folder has its socket.
bool sessionBusFound() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  struct stat socket;
  return runtime && *runtime && stat((std::string(runtime) + "/bus").c_str(), &socket) == 0 &&
         S_ISSOCK(socket.st_mode);
}

}  // namespace

void startAccessibilityBus() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (!address || !*address) return;
  // A private connection, closed again: the toolkit makes its own with the application
  // object, and one made by it before that object exists would not serve it.
  DBusError error;
  dbus_error_init(&error);
  DBusConnection* session = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
  if (!session) {
    dbus_error_free(&error);
    return;
  }
  dbus_connection_set_exit_on_disconnect(session, false);
  // Asking for the bus's address starts it, and is answered once it is ready.
  DBusMessage* ask =
      dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress");
  if (ask) {
    DBusMessage* reply = dbus_connection_send_with_reply_and_block(session, ask, 2000, &error);
    if (reply) dbus_message_unref(reply);
    dbus_message_unref(ask);
  }
  dbus_error_free(&error);
  dbus_connection_close(session);
  dbus_connection_unref(session);
  // The toolkit takes part only when the desktop says that assistive programs are wanted,
  // which this platform does not say by default; a program run on it must be readable
  // without any setting of the user's.
  setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 0);
}

void joinAccessibilityWhenWanted() {
  // With a session bus the toolkit asks it as the first window is shown.
  if (sessionBusFound()) return;
  const char* named = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string before = named ? named : "";
  // An address of no kind the library knows: the question fails at once. The programs that a
  // run starts are given the environment as it was.
  setenv("DBUS_SESSION_BUS_ADDRESS", "none:", 1);
  QAccessible::isActive();
  if (named) {
    setenv("DBUS_SESSION_BUS_ADDRESS", before.c_str(), 1);
  } else {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
}

}  // namespace wendro

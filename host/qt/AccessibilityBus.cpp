// The desktop's accessibility bus, started through the session bus's own library.
#include "host/qt/AccessibilityBus.h"

#include <dbus/dbus.h>

#include <cstdlib>

namespace wendro {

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

}  // namespace wendro

// Host parts that load the windowed part and the sound part when first needed.
#include "host/desktop/LazyParts.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "host/posix/Modules.h"

namespace wendro {
namespace {

// Tells whether a window could be opened at all, from the environment alone and without loading
// the toolkit. A variable set to an empty string counts as unset. QT_QPA_PLATFORM counts too,
// since a Qt platform chosen by name may need neither X nor Wayland.
bool hasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

std::string_view baseName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void endWith(const std::string& program, const std::string& problem) {
  const std::string_view name = baseName(program);
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(name.size()), name.data(), problem.c_str());
  // _Exit runs no exit handlers and need not flush stdio, so buffered output would be lost without
  // this.
  std::fflush(nullptr);
  std::_Exit(2);
}

// The first word of a media control command, upper-cased.
std::u16string firstWord(const Text& command) {
  std::u16string word;
  // Only leading spaces are skipped: "  open a.mid" gives "OPEN". For an empty or all-space
  // command this is npos, so the loop never runs and the word stays empty.
  size_t at = command.find_first_not_of(u' ');
  for (; at < command.size() && command[at] != u' '; ++at) {
    const char16_t c = command[at];
    word.push_back(c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c);
  }
  return word;
}

}  // namespace

GuiLoader::~GuiLoader() { delete m_parts; }

GuiParts& GuiLoader::parts() {
  if (m_parts) return *m_parts;
  if (!m_start.headless && !hasDisplay()) {
    endWith(m_start.programName,
            "no display to open windows on (DISPLAY is not set); set WENDRO_HEADLESS=1 to run "
            "without windows");
  }
  // An entry linked into the program skips the shared object.
  if (!m_open) {
    std::string problem;
    m_open = reinterpret_cast<OpenGui>(loadModuleEntry(kGuiPartFile, kOpenGuiSymbol, problem));
    if (!m_open) {
      PartNotices onTerminal(m_start.programName, nullptr);
      (m_notices ? *m_notices : onTerminal).cannotLoad(PlatformPart::Windows, problem);
      std::fflush(nullptr);
      std::_Exit(1);
    }
  }
  m_parts = m_open(m_start);
  return *m_parts;
}

Windows& LazyWindows::target() const {
  // Read before parts(), which opens the part: afterwards isOpen() is true and the kept sink would
  // not be handed over.
  const bool opening = !m_gui.isOpen();
  Windows& windows = m_gui.parts().windows();
  if (opening) windows.setEventSink(m_sink);
  return windows;
}

void LazyWindows::setEventSink(HostEvents* sink) {
  m_sink = sink;
  if (m_gui.isOpen()) m_gui.parts().windows().setEventSink(sink);
}

// Without windows there is nothing to process.
void LazyWindows::yield() {
  if (m_gui.isOpen()) m_gui.parts().windows().yield();
}

bool LazyWindows::exists(WindowId window) const {
  // The isOpen() test comes first because parts() would load the toolkit just to answer no.
  return m_gui.isOpen() && m_gui.parts().windows().exists(window);
}

void LazyWindows::destroy(WindowId window) {
  if (m_gui.isOpen()) m_gui.parts().windows().destroy(window);
}

bool LazyWindows::isVisible(WindowId window) const {
  return m_gui.isOpen() && m_gui.parts().windows().isVisible(window);
}

void LazyWindows::clearSlot(int slot) {
  // A slot outside 1..10 is refused whether or not anything was loaded.
  if (m_gui.isOpen() || slot < 1 || slot > kPictureSlots) target().clearSlot(slot);
}

void LazyWindows::clearAllSlots() {
  if (m_gui.isOpen()) m_gui.parts().windows().clearAllSlots();
}

LazySound::~LazySound() { delete m_sound; }

Sound* LazySound::target() {
  if (!m_tried) {
    // Set before the attempt, so a failed load is neither repeated nor reported again; m_sound
    // then stays null and ForwardingSound drops the requests.
    m_tried = true;
    if (!m_open) {
      std::string problem;
      m_open =
          reinterpret_cast<OpenSound>(loadModuleEntry(kSoundPartFile, kOpenSoundSymbol, problem));
      if (!m_open && m_notices) m_notices->cannotLoad(PlatformPart::Sound, problem);
    }
    if (m_open) m_sound = m_open();
  }
  return m_sound;
}

void LazySound::mciSend(const Text& command) {
  // Until a load has been tried, no device can be open, so "play" or "close" has nothing to act
  // on. Afterwards every command goes on.
  if (!m_tried && firstWord(command) != u"OPEN") return;
  ForwardingSound::mciSend(command);
}

void LazySound::playWave(const std::optional<Text>& path, int flags) {
  // No path means stop, which needs no sound part while none has been tried.
  if (!m_tried && !path) return;
  ForwardingSound::playWave(path, flags);
}

}  // namespace wendro

// The editor window EDITFORM.
#include "editor/EditorWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "commands/Commands.h"
#include "editor/EditorTexts.h"
#include "editor/LogoWindows.h"
#include "editor/Printout.h"
#include "editor/ProgramFiles.h"
#include "editor/WorkFolder.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "host/qt/QtText.h"
#include "host/qt/ScreenMeasures.h"

namespace wendro {
namespace {

namespace text = editor_text;

// One entry of a menu; an entry without a name is a separator.
struct MenuEntry {
  const char* name = nullptr;
  TextView caption;
  const char* shortcut = nullptr;
  bool checkable = false;
  bool checked = false;
  std::function<void()> command;
};

struct Menu {
  TextView title;
  std::vector<MenuEntry> entries;
};

// Text of EDIT: the text box's paragraph and line separators are the program's CR LF.
Text fromEditText(const QString& raw) {
  Text result;
  result.reserve(static_cast<size_t>(raw.size()) + 64);
  for (const QChar c : raw) {
    const char16_t unit = c.unicode();
    if (unit == 0x2029 || unit == 0x2028) {
      result += u"\r\n";
    } else {
      result.push_back(unit);
    }
  }
  return result;
}

// Program text for the text box: CR LF, a lone CR and a lone LF each break a line.
QString toEditText(TextView program) {
  QString shown = toQString(program);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

bool hasLocalFiles(const QMimeData* data) {
  if (!data || !data->hasUrls()) return false;
  for (const QUrl& url : data->urls()) {
    if (url.isLocalFile()) return true;
  }
  return false;
}

}  // namespace

ProgramEdit::ProgramEdit(QWidget* parent) : QPlainTextEdit(parent) {
  setObjectName(QStringLiteral("EDIT"));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

// Files dropped on the text box are the window's: they are ignored here and so passed on.
void ProgramEdit::dragEnterEvent(QDragEnterEvent* event) {
  if (hasLocalFiles(event->mimeData())) {
    event->ignore();
    return;
  }
  QPlainTextEdit::dragEnterEvent(event);
}

void ProgramEdit::dragMoveEvent(QDragMoveEvent* event) {
  if (hasLocalFiles(event->mimeData())) {
    event->ignore();
    return;
  }
  QPlainTextEdit::dragMoveEvent(event);
}

void ProgramEdit::dropEvent(QDropEvent* event) {
  if (hasLocalFiles(event->mimeData())) {
    event->ignore();
    return;
  }
  QPlainTextEdit::dropEvent(event);
}

EditorWindow::EditorWindow(Host& host, FileDialogs& fileDialogs, ExecutableBuilder& builder,
                           std::optional<StartupFile> startup)
    : m_host(host),
      m_fileDialogs(fileDialogs),
      m_builder(builder),
      m_engine(host, *this),
      m_status(std::make_unique<StatusWindow>(nullptr)),
      m_store(openSettingsStore()),
      m_startup(std::move(startup)),
      m_runCaption(message::kCaptionFirst) {
  setObjectName(QStringLiteral("EDITFORM"));
  setWindowIcon(productIcon());
  setCaption(Text(text::kCaptionNewFirst));
  setAcceptDrops(true);
  installAllCommands(m_engine);
  // The error mode is 0 until the settings are loaded.
  m_engine.state().ErrorMode = 0;

  m_edit = new ProgramEdit(this);
  setCentralWidget(m_edit);
  createMenus();
  connect(m_edit, &QPlainTextEdit::textChanged, this, [this] { m_changed = true; });
  // The design bounds, until the settings replace them.
  setGeometry(pixelsFromTwips({3555, 3285, 7875, 5280}));
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::createMenus() {
  auto call = [this](void (EditorWindow::*command)()) {
    return [this, command] { (this->*command)(); };
  };
  auto errorMode = [this](int mode) { return [this, mode] { SetErrorMode(mode); }; };
  using W = EditorWindow;
  const Menu menus[] = {
      {text::kMenuFile,
       {{"NEWFILE", text::kNewFile, nullptr, false, false, call(&W::NewFile)},
        {"FILEOPEN", text::kFileOpen, nullptr, false, false, call(&W::Open)},
        {"OVERWRITE", text::kOverwrite, "Ctrl+S", false, false, [this] { Save(); }},
        {"SAVEAS", text::kSaveAs, nullptr, false, false, [this] { SaveAs(); }},
        {},
        {"MakeEXE", text::kMakeExe, nullptr, false, false, call(&W::MakeExecutable)},
        {},
        {"PRINTOUT", text::kPrintout, nullptr, false, false, call(&W::Print)},
        {},
        {"end", text::kEnd, nullptr, false, false, call(&W::Exit)}}},
      {text::kMenuEdit,
       {{"HenCut", text::kHenCut, "Ctrl+X", false, false, call(&W::Cut)},
        {"HenCopy", text::kHenCopy, "Ctrl+C", false, false, call(&W::Copy)},
        {"HenPaste", text::kHenPaste, "Ctrl+P", false, false, call(&W::Paste)},
        {"HenDelete", text::kHenDelete, "Ctrl+L", false, false, call(&W::Delete)},
        {},
        {"AboutHensyu", text::kAboutHensyu, nullptr, false, false, call(&W::AboutEditing)}}},
      {text::kMenuRun,
       {{"RUN", message::kCaptionFirst, "F5", false, false, call(&W::StartRun)},
        {},
        {"Errorneglect", text::kErrorneglect, nullptr, true, false, errorMode(1)},
        {"Errormessage", text::kErrormessage, nullptr, true, false, errorMode(0)},
        {"Errorstop", text::kErrorstop, nullptr, true, true, errorMode(2)},
        {},
        {"Formin", text::kFormin, nullptr, true, true, nullptr},
        {"Endmessage", text::kEndmessage, nullptr, true, true, nullptr}}},
      {text::kMenuSettings,
       {{"SSWnd", text::kSSWnd, nullptr, true, false, call(&W::ToggleStatus)},
        {"CmdLine", text::kCmdLine, nullptr, false, false, call(&W::SetCommandLine)},
        {},
        {"SETFONT", text::kSetFont, nullptr, false, false, call(&W::SetFont)},
        {},
        {"syscol", text::kSyscol, nullptr, false, false, call(&W::SystemColours)},
        {"doscol", text::kDoscol, nullptr, false, false, call(&W::DosColours)}}},
      {text::kMenuHelp,
       {{"Version", text::kVersion, nullptr, false, false, call(&W::ShowVersion)}}},
  };
  for (const Menu& menu : menus) {
    QMenu* shown = menuBar()->addMenu(toQString(menu.title));
    for (const MenuEntry& entry : menu.entries) {
      if (!entry.name) {
        shown->addSeparator();
        continue;
      }
      QAction* added = shown->addAction(toQString(entry.caption));
      added->setObjectName(QLatin1String(entry.name));
      if (entry.shortcut) added->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
      added->setCheckable(entry.checkable);
      added->setChecked(entry.checked);
      // The command runs once the choice has been delivered: a screen reader's request to
      // choose an entry is answered at once, not after the dialog or run it starts.
      if (entry.command) {
        connect(added, &QAction::triggered, this,
                [this, command = entry.command] { QTimer::singleShot(0, this, command); });
      }
    }
  }
}

QAction* EditorWindow::action(const char* name) const {
  return findChild<QAction*>(QLatin1String(name));
}

Text EditorWindow::programText() const { return fromEditText(m_edit->document()->toRawText()); }

void EditorWindow::setProgramText(const Text& program) {
  m_edit->setPlainText(toEditText(program));
}

void EditorWindow::setCaption(const Text& caption) { setWindowTitle(toQString(caption)); }

void EditorWindow::message(const Text& shown, Icon icon) {
  m_host.dialogs.messageBox(shown, Text(message::kEditorTitle), Buttons::Ok, icon, Answer::Ok);
}

// First paint: the command-line file, the program folder as the current one, the settings.
void EditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (m_shown) return;
  m_shown = true;
  QTimer::singleShot(0, this, &EditorWindow::firstPaint);
}

void EditorWindow::firstPaint() {
  // a. The file named on the command line.
  if (m_startup) {
    if (const auto loaded = readProgram(m_startup->path, m_startup->native)) {
      takeFile(m_startup->path, m_startup->native, *loaded);
    }
  }
  // b.
  QDir::setCurrent(toQString(editorWorkFolder(m_host.files.programFolder())));
  // c.
  applySettings(LoadSettings(*m_store));
  if (m_firstPainted) m_firstPainted();
}

void EditorWindow::takeFile(const Text& path, const std::string& native, const Text& loaded) {
  m_currentPath = path;
  m_currentFile = native;
  setCaption(path + Text(text::kCaptionTail));
  setProgramText(loaded);
  m_changed = false;
}

std::optional<Text> EditorWindow::readProgram(const Text& shownPath, const std::string& native) {
  Text reason;
  std::optional<Text> loaded = ReadProgramFile(native, reason);
  if (!loaded) message(shownPath + u"\r" + Text(text::kNotRead) + reason, Icon::Critical);
  return loaded;
}

bool EditorWindow::stopRunFirst(std::function<void()> command) {
  if (!m_engine.running()) return false;
  if (!m_afterRun) m_afterRun = std::move(command);
  m_engine.StartRun(Text());
  return true;
}

bool EditorWindow::keepChangedText() { return !m_changed || ConfirmSave(); }

bool EditorWindow::ConfirmSave() {
  const Answer answer =
      m_host.dialogs.messageBox(Text(text::kSaveQuestion), Text(message::kRunTitle),
                                Buttons::YesNoCancel, Icon::None, Answer::Yes);
  if (answer == Answer::Cancel) return false;
  if (answer == Answer::No) return true;
  return m_currentPath.empty() ? SaveAs() : Save();
}

void EditorWindow::NewFile() {
  if (stopRunFirst([this] { NewFile(); })) return;
  if (!keepChangedText()) return;
  setCaption(Text(text::kCaptionNew));
  m_currentPath.clear();
  m_currentFile.clear();
  setProgramText(Text());
  m_changed = false;
}

void EditorWindow::Open() {
  if (stopRunFirst([this] { Open(); })) return;
  if (!keepChangedText()) return;
  const std::optional<Text> chosen =
      m_fileDialogs.chooseFile(FileDialogKind::Open, Text(text::kProgramFilter), 2);
  if (!chosen) return;
  const std::string native = QFileInfo(toQString(*chosen)).absoluteFilePath().toStdString();
  if (const auto loaded = readProgram(*chosen, native)) takeFile(*chosen, native, *loaded);
}

Text EditorWindow::unstorableMessage(TextView tail, bool& found) const {
  const Text program = programText();
  const auto unstorable = findUnstorable(program);
  found = unstorable.has_value();
  if (!found) return Text();
  return numberText(static_cast<long>(unstorable->line)) + Text(text::kUnstorableLine) +
         ascii(std::to_string(unstorable->column)) + Text(text::kUnstorableTail) +
         unstorable->character + Text(text::kUnstorableEnd) + u"\r" + Text(tail);
}

bool EditorWindow::writeProgram(const Text& shownPath, const std::string& native) {
  bool unstorable = false;
  const Text warning = unstorableMessage(text::kUnstorableSave, unstorable);
  if (unstorable && m_host.dialogs.messageBox(warning, Text(message::kEditorTitle), Buttons::YesNo,
                                              Icon::Exclamation, Answer::No) != Answer::Yes) {
    return false;
  }
  Text reason;
  if (!WriteProgramFile(native, programText(), reason)) {
    message(shownPath + u"\r" + Text(text::kNotSaved) + reason, Icon::Critical);
    return false;
  }
  return true;
}

bool EditorWindow::Save() {
  if (m_currentPath.empty()) return SaveAs();
  if (!writeProgram(m_currentPath, m_currentFile)) return false;
  m_changed = false;
  return true;
}

bool EditorWindow::SaveAs() {
  const std::optional<Text> chosen =
      m_fileDialogs.chooseFile(FileDialogKind::Save, Text(text::kProgramFilter), 2);
  if (!chosen) return false;
  const std::string native = QFileInfo(toQString(*chosen)).absoluteFilePath().toStdString();
  // A failed write keeps the path, the caption and Changed as they were.
  if (!writeProgram(*chosen, native)) return false;
  m_currentPath = *chosen;
  m_currentFile = native;
  setCaption(m_currentPath + Text(text::kCaptionTail));
  m_changed = false;
  return true;
}

void EditorWindow::MakeExecutable() {
  if (stopRunFirst([this] { MakeExecutable(); })) return;
  if (m_currentPath.empty()) {
    m_host.dialogs.messageBox(Text(text::kSaveBeforeExe), Text(text::kMakeExeTitle), Buttons::Ok,
                              Icon::None, Answer::Ok);
    SaveAs();
    return;
  }
  // The program store of a build holds the code page's bytes only.
  bool unstorable = false;
  const Text warning = unstorableMessage(text::kUnstorableBuild, unstorable);
  if (unstorable) {
    message(warning, Icon::Exclamation);
    return;
  }
  m_builder.build(m_currentPath, programText());
}

void EditorWindow::Print() { PrintProgram(programText(), m_host.dialogs, m_fileDialogs); }

void EditorWindow::Exit() {
  if (stopRunFirst([this] { Exit(); })) return;
  if (!keepChangedText()) return;
  close();
}

// The window-close sequence, from Exit, the close box or the platform.
void EditorWindow::closeEvent(QCloseEvent* event) {
  // Nothing is torn down under a running program: it is stopped, then the window closes.
  if (stopRunFirst([this] { close(); })) {
    event->ignore();
    return;
  }
  // 1, 2.
  m_host.windows.clearAllSlots();
  SaveSettings(*m_store, currentSettings(), !isMaximized());
  // 3, 4. Text the user asked to keep is never thrown away: a save that did not happen
  // keeps the window open.
  if (m_changed) {
    const Answer answer =
        m_host.dialogs.messageBox(Text(text::kSaveQuestion), Text(message::kRunTitle),
                                  Buttons::YesNo, Icon::None, Answer::Yes);
    if (answer == Answer::Yes && !(m_currentPath.empty() ? SaveAs() : Save())) {
      event->ignore();
      return;
    }
  }
  event->accept();
  m_status->hide();
  if (m_ended) m_ended();
}

namespace {

// The selection of [edit] as clipboard text: its paragraph breaks as line breaks.
QString selectionText(const QPlainTextEdit& edit) {
  QString selected = edit.textCursor().selectedText();
  selected.replace(QChar(0x2029), QLatin1Char('\n'));
  selected.replace(QChar(0x2028), QLatin1Char('\n'));
  return selected;
}

}  // namespace

void EditorWindow::Cut() {
  Copy();
  Delete();
}

void EditorWindow::Copy() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(selectionText(*m_edit));
}

void EditorWindow::Paste() {
  QString pasted = QGuiApplication::clipboard()->text();
  pasted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  pasted.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  m_edit->textCursor().insertText(pasted);
}

void EditorWindow::Delete() { m_edit->textCursor().removeSelectedText(); }

void EditorWindow::AboutEditing() {
  message(Text(text::kAboutEditing1) + u"\r" + Text(text::kAboutEditing2), Icon::None);
}

void EditorWindow::StartRun() {
  if (m_engine.running()) {
    m_engine.StartRun(Text());
    return;
  }
  // The program store holds the code page's bytes only: what it cannot hold is not run.
  bool unstorable = false;
  const Text warning = unstorableMessage(text::kUnstorableRun, unstorable);
  if (unstorable) {
    message(warning, Icon::Exclamation);
    return;
  }
  m_engine.StartRun(programText());
  if (auto next = std::exchange(m_afterRun, nullptr)) next();
}

void EditorWindow::SetErrorMode(int mode) {
  static constexpr const char* kEntries[] = {"Errormessage", "Errorneglect", "Errorstop"};
  for (int i = 0; i < 3; ++i) action(kEntries[i])->setChecked(i == mode);
  m_engine.state().ErrorMode = static_cast<std::int16_t>(mode);
}

void EditorWindow::ToggleStatus() {
  if (action("SSWnd")->isChecked()) {
    refreshStatus();
  } else {
    m_status->hide();
  }
}

void EditorWindow::SetCommandLine() {
  const std::optional<Text> answer =
      m_host.dialogs.inputBox(Text(text::kCmdLinePrompt1) + u"\r" + Text(text::kCmdLinePrompt2),
                              Text(text::kCmdLineTitle), m_engine.state().CommandLineText);
  m_engine.state().CommandLineText = answer.value_or(Text());
}

void EditorWindow::SetFont() {
  const std::optional<FontChoice> choice = m_fileDialogs.chooseFont();
  if (!choice) return;
  QFont font(toQString(choice->name));
  if (choice->points > 0) font.setPointSizeF(choice->points);
  font.setBold(choice->bold);
  font.setItalic(choice->italic);
  font.setUnderline(choice->underline);
  font.setStrikeOut(choice->strikeOut);
  m_edit->setFont(font);
  if (choice->colour) {
    QPalette colours = m_edit->palette();
    colours.setColor(QPalette::Text,
                     QColor(choice->colour->red, choice->colour->green, choice->colour->blue));
    m_edit->setPalette(colours);
  }
}

void EditorWindow::SystemColours() {
  QPalette colours = m_edit->palette();
  const QPalette platform = QApplication::palette(m_edit);
  colours.setColor(QPalette::Text, platform.color(QPalette::Text));
  colours.setColor(QPalette::Base, platform.color(QPalette::Base));
  m_edit->setPalette(colours);
}

void EditorWindow::DosColours() {
  QPalette colours = m_edit->palette();
  colours.setColor(QPalette::Text, Qt::white);
  colours.setColor(QPalette::Base, Qt::black);
  m_edit->setPalette(colours);
}

void EditorWindow::ShowVersion() {
  auto* version = new VersionWindow([this] { setEnabled(true); });
  setEnabled(false);
  version->show();
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (hasLocalFiles(event->mimeData())) event->acceptProposedAction();
}

void EditorWindow::dropEvent(QDropEvent* event) {
  std::vector<Text> files;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) files.push_back(fromQString(url.toLocalFile()));
  }
  if (files.empty()) return;
  event->acceptProposedAction();
  // After the drop has ended, so that the file manager is not held by the boxes.
  QTimer::singleShot(0, this, [this, files] { Form_DropFile(files); });
}

void EditorWindow::Form_DropFile(const std::vector<Text>& files) {
  if (files.empty() || stopRunFirst([this, files] { Form_DropFile(files); })) return;
  // 1.
  if (!keepChangedText()) return;
  // 2. Only the first file of a drop is opened.
  const Text& path = files.front();
  if (!CheckProgramPath(path, m_host.dialogs)) return;
  // 3.
  const std::string native = QFileInfo(toQString(path)).absoluteFilePath().toStdString();
  if (const auto loaded = readProgram(path, native)) takeFile(path, native, *loaded);
}

void EditorWindow::setRunCaption(const Text& caption) {
  m_runCaption = caption;
  action("RUN")->setText(toQString(caption));
}

bool EditorWindow::minimiseWhileRunning() const { return action("Formin")->isChecked(); }

bool EditorWindow::endMessage() const { return action("Endmessage")->isChecked(); }

bool EditorWindow::statusWindow() const { return action("SSWnd")->isChecked(); }

WindowState EditorWindow::editorState() {
  if (isMinimized()) return WindowState::Minimised;
  if (isMaximized()) return WindowState::Maximised;
  return WindowState::Normal;
}

void EditorWindow::setEditorState(WindowState state) {
  switch (state) {
    case WindowState::Minimised:
      showMinimized();
      break;
    case WindowState::Maximised:
      showMaximized();
      break;
    case WindowState::Normal:
      showNormal();
      break;
  }
}

void EditorWindow::refreshStatus() { m_status->ShowStatus(m_engine.state()); }

namespace {

// Whether any part of [frame] is on a screen of this display.
bool onSomeScreen(const QRect& frame) {
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen->geometry().intersects(frame)) return true;
  }
  return false;
}

}  // namespace

void EditorWindow::applySettings(const EditorSettings& loaded) {
  EditorSettings s = loaded;
  const double tx = twipsPerPixelX();
  const double ty = twipsPerPixelY();
  const QSize frame = frameGeometry().size() - geometry().size();
  auto pixels = [](double twips, double perPixel) { return qRound(twips / perPixel); };
  // 1, 5. Position and outer size.
  QRect bounds(pixels(s.FormXPos, tx), pixels(s.FormYPos, ty), pixels(s.FormXSize, tx),
               pixels(s.FormYSize, ty));
  // A position saved on a screen that this display does not have is replaced by the
  // default one on the primary screen.
  if (!onSomeScreen(bounds)) {
    const EditorSettings defaults;
    const QRect primary = QGuiApplication::primaryScreen()->availableGeometry();
    s.FormXPos = primary.x() * tx + defaults.FormXPos;
    s.FormYPos = primary.y() * ty + defaults.FormYPos;
    bounds.moveTo(pixels(s.FormXPos, tx), pixels(s.FormYPos, ty));
  }
  placeFrame(bounds, frame);
  // 3.
  QFont font = m_edit->font();
  font.setFamily(toQString(s.Fontface));
  font.setPointSizeF(s.Fontsize);
  m_edit->setFont(font);
  // 4.
  action("Endmessage")->setChecked(s.Endmes);
  action("Formin")->setChecked(s.Formin);
  m_placement = s;
  m_placed = geometry();
  // 6. After position and size, so that a maximised window keeps its normal bounds.
  constexpr Qt::WindowState kStates[] = {Qt::WindowNoState, Qt::WindowMinimized,
                                         Qt::WindowMaximized};
  setWindowState(kStates[s.Windowstate]);
  // 7. A stored mode other than 0 to 2 changes nothing.
  if (s.Errmes <= 2) SetErrorMode(s.Errmes);
}

void EditorWindow::placeFrame(const QRect& outer, QSize frame) {
  move(outer.topLeft());
  resize((outer.size() - frame).expandedTo(QSize(1, 1)));
  m_placed = geometry();
  // A window manager tells the size of its frame only once the window is on the screen: a
  // window placed before that would have its title bar above the place asked for. The frame
  // is put right when its size is known.
  if (frame.isNull() && QGuiApplication::platformName() != QLatin1String("offscreen")) {
    m_wantedFrame = outer;
    m_frameChecks = kFrameChecks;
    QTimer::singleShot(kFrameCheckMilliseconds, this, &EditorWindow::correctFrame);
  }
}

void EditorWindow::correctFrame() {
  if (isMinimized() || isMaximized() || !windowHandle()) return;
  const QMargins margins = windowHandle()->frameMargins();
  if (margins.isNull()) {
    if (--m_frameChecks > 0) {
      QTimer::singleShot(kFrameCheckMilliseconds, this, &EditorWindow::correctFrame);
    }
    return;
  }
  // Moved or sized by the user meanwhile: left where the user put it.
  if (geometry() != m_placed) return;
  placeFrame(m_wantedFrame, frameGeometry().size() - geometry().size());
}

EditorSettings EditorWindow::currentSettings() const {
  EditorSettings s = m_placement;
  s.Formin = action("Formin")->isChecked();
  s.Endmes = action("Endmessage")->isChecked();
  s.Fontsize = m_edit->font().pointSizeF();
  s.Fontface = fromQString(m_edit->font().family());
  s.Errmes = m_engine.state().ErrorMode;
  s.Windowstate = isMinimized() ? 1 : isMaximized() ? 2 : 0;
  // The values loaded are kept while the window stays where they put it, so that twips
  // rounded to pixels do not drift from one start to the next.
  if (s.Windowstate == 0 && geometry() == m_placed) return s;
  const double tx = twipsPerPixelX();
  const double ty = twipsPerPixelY();
  const QRect outer = frameGeometry();
  s.FormXPos = outer.x() * tx;
  s.FormYPos = outer.y() * ty;
  if (s.Windowstate == 0) {
    s.FormXSize = outer.width() * tx;
    s.FormYSize = outer.height() * ty;
  } else if (s.Windowstate == 1) {
    const QSize frame = outer.size() - geometry().size();
    s.FormXSize = (normalGeometry().width() + frame.width()) * tx;
    s.FormYSize = (normalGeometry().height() + frame.height()) * ty;
  }
  return s;
}

}  // namespace wendro

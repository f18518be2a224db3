// The editor window EDITFORM.
#include "editor/EditorWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <functional>

#include "commands/Commands.h"
#include "editor/EditorTexts.h"
#include "editor/HelpKey.h"
#include "editor/HelpTopic.h"
#include "editor/LineExplanation.h"
#include "editor/LogoWindows.h"
#include "editor/Printout.h"
#include "editor/ProgramFiles.h"
#include "editor/ProgramHighlighter.h"
#include "editor/ViewOptions.h"
#include "editor/WorkFolder.h"
#include "engine/Messages.h"
#include "engine/Numbers.h"
#include "host/FileSystem.h"
#include "host/Windows.h"
#include "host/qt/QtFileDialogs.h"
#include "host/qt/QtText.h"
#include "host/qt/ScreenMeasures.h"

namespace wendro {
namespace {

namespace text = editor_text;

// How a menu entry is checked.
enum class Check { None, Unchecked, Checked };

// One entry of a menu; an entry without a name is a separator, one with a submenu opens it.
struct MenuEntry {
  const char* name = nullptr;  // the control name, the entry's object name
  TextView caption;
  const char* shortcut = nullptr;
  Check check = Check::None;
  std::function<void()> command;
  QAction** kept = nullptr;  // where the window keeps the entry, if it reads or changes it
  const std::vector<MenuEntry>* submenu = nullptr;
};

struct Menu {
  TextView title;
  std::vector<MenuEntry> entries;
};

}  // namespace

TextView runCaption(RunPhase phase) {
  return inProgress(phase) ? message::kCaptionRunning : message::kCaptionIdle;
}

EditorWindow::EditorWindow(Host& host, FileDialogs& fileDialogs, ExecutableBuilder& builder,
                           std::optional<StartupFile> startup)
    : m_host(host),
      m_fileDialogs(fileDialogs),
      m_builder(builder),
      m_engine(makeEngine(host, *this)),
      m_edit(new ProgramEdit(this)),
      m_status(std::make_unique<StatusWindow>(nullptr)),
      m_store(openSettingsStore()),
      m_startup(std::move(startup)),
      m_program(*this, *m_edit, host.dialogs, fileDialogs),
      m_recovery(m_program, *m_edit, host.dialogs),
      m_search(*m_edit, host.dialogs),
      m_lineStatement(new QLabel(this)),
      m_encoding(new QLabel(this)),
      m_stepping(*this, *m_edit, *m_status, m_engine, host.dialogs),
      m_breakpointFiles(*this, [this] { return CurrentPath(); }) {
  setObjectName(QStringLiteral("EDITFORM"));
  setWindowIcon(productIcon());
  setWindowTitle(toQString(text::kCaptionNewFirst));
  setAcceptDrops(true);
  // The error mode is 0 until the settings are loaded.
  m_engine.state().ErrorMode = 0;

  setCentralWidget(m_edit);
  new HelpKey(*m_edit, [this] { showHelpAtCursor(); });
  m_examples = findExamples(examplesFolder(toQString(host.files.programFolder())));
  createMenus();
  updateRunOptions();
  // What the line under the cursor runs as, below EDIT.
  m_lineStatement->setObjectName(QStringLiteral("LineStatement"));
  m_lineStatement->setTextFormat(Qt::PlainText);
  statusBar()->addWidget(m_lineStatement, 1);
  // The encoding the text is saved in.
  m_encoding->setObjectName(QStringLiteral("Encoding"));
  m_encoding->setTextFormat(Qt::PlainText);
  statusBar()->addPermanentWidget(m_encoding);
  m_program.setEncodingShown([this] {
    showEncoding();
    m_recovery.keepSoon();
  });
  showEncoding();
  m_stepping.setEntries(m_stepEntry, m_continueEntry);
  m_edit->setTextReplaced(
      [this](const std::vector<int>& replaced) { return m_breakpointFiles.replace(replaced); });
  connect(m_edit, &QPlainTextEdit::cursorPositionChanged, this, &EditorWindow::updateLineStatement);
  connect(m_edit, &QPlainTextEdit::textChanged, this, &EditorWindow::updateLineStatement);
  // The view is ours, not one of the settings of the system: it is shown from the start.
  showView(loadViewOptions(*m_store));
  updateLineStatement();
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
  constexpr Check kPlain = Check::None;
  constexpr Check kOff = Check::Unchecked;
  constexpr Check kOn = Check::Checked;
  std::vector<Text> exampleCaptions;
  for (const ExampleProgram& example : m_examples)
    exampleCaptions.push_back(exampleCaption(example));
  std::vector<MenuEntry> examples;
  for (size_t i = 0; i < m_examples.size(); ++i) {
    examples.push_back({m_examples[i].controlName.c_str(), exampleCaptions[i], nullptr, kPlain,
                        [this, example = m_examples[i]] { openExample(example); }});
  }
  const Menu menus[] = {
      {text::kMenuFile,
       {{"NEWFILE", text::kNewFile, nullptr, kPlain, call(&W::NewFile)},
        {"FILEOPEN", text::kFileOpen, nullptr, kPlain, call(&W::Open)},
        {"OVERWRITE", text::kOverwrite, "Ctrl+S", kPlain, [this] { Save(); }},
        {"SAVEAS", text::kSaveAs, nullptr, kPlain, [this] { SaveAs(); }},
        {},
        {"MakeEXE", text::kMakeExe, nullptr, kPlain, call(&W::MakeExecutable)},
        {},
        {"PRINTOUT", text::kPrintout, nullptr, kPlain, call(&W::Print)},
        {},
        {"end", text::kEnd, nullptr, kPlain, call(&W::Exit)}}},
      {text::kMenuEdit,
       {{"HenCut", text::kHenCut, "Ctrl+X", kPlain, call(&W::Cut)},
        {"HenCopy", text::kHenCopy, "Ctrl+C", kPlain, call(&W::Copy)},
        {"HenPaste", text::kHenPaste, "Ctrl+P", kPlain, call(&W::Paste)},
        {"HenDelete", text::kHenDelete, "Ctrl+L", kPlain, call(&W::Delete)},
        {},
        {"AboutHensyu", text::kAboutHensyu, nullptr, kPlain, call(&W::AboutEditing)}}},
      {text::kMenuRun,
       {{"RUN", message::kCaptionFirst, "F5", kPlain, call(&W::StartRun), &m_runEntry},
        {},
        {"Errorneglect", text::kErrorneglect, nullptr, kOff, errorMode(1), &m_errorModeEntries[1]},
        {"Errormessage", text::kErrormessage, nullptr, kOff, errorMode(0), &m_errorModeEntries[0]},
        {"Errorstop", text::kErrorstop, nullptr, kOn, errorMode(2), &m_errorModeEntries[2]},
        {},
        {"Formin", text::kFormin, nullptr, kOn, nullptr, &m_minimiseEntry},
        {"Endmessage", text::kEndmessage, nullptr, kOn, nullptr, &m_endMessageEntry}}},
      {text::kMenuSettings,
       {{"SSWnd", text::kSSWnd, nullptr, kOff, call(&W::ToggleStatus), &m_statusEntry},
        {"CmdLine", text::kCmdLine, nullptr, kPlain, call(&W::SetCommandLine)},
        {},
        {"SETFONT", text::kSetFont, nullptr, kPlain, call(&W::SetFont)},
        {},
        {"syscol", text::kSyscol, nullptr, kPlain, call(&W::SystemColours)},
        {"doscol", text::kDoscol, nullptr, kPlain, call(&W::DosColours)}}},
      {text::kMenuSearch,
       {{"Find", text::kFind, "Ctrl+F", kPlain, call(&W::Find)},
        {"FindNext", text::kFindNext, "F3", kPlain, call(&W::FindNext)},
        {"Replace", text::kReplace, "Ctrl+H", kPlain, call(&W::Replace)},
        {},
        {"GotoLine", text::kGotoLine, "Ctrl+G", kPlain, call(&W::GotoLine)}}},
      // The encodings of the text come below the view's three entries.
      {text::kMenuView,
       {{"ShowLineNumbers", text::kShowLineNumbers, nullptr, kOn, call(&W::ChangeView),
         &m_lineNumbersEntry},
        {"ShowColours", text::kShowColours, nullptr, kOn, call(&W::ChangeView), &m_coloursEntry},
        {"ShowMarks", text::kShowMarks, nullptr, kOn, call(&W::ChangeView), &m_marksEntry},
        {},
        {"EncodingCp932", text::kEncodingCp932, nullptr, kOn,
         [this] { SetEncoding(ProgramEncoding::Cp932); }, &m_cp932Entry},
        {"EncodingUtf8", text::kEncodingUtf8, nullptr, kOff,
         [this] { SetEncoding(ProgramEncoding::Utf8); }, &m_utf8Entry}}},
      // The stepping of a run comes beside the lines that a run and the dispatch point at.
      {text::kMenuDebug,
       {{"FailureLine", text::kFailureLine, nullptr, kPlain, call(&W::GoToFailureLine)},
        {"NextMark", text::kNextMark, nullptr, kPlain, call(&W::GoToNextMark)},
        {},
        {"BreakToggle", text::kBreakToggle, "F9", kPlain, call(&W::ToggleBreakpoint)},
        {"StepOne", text::kStepOne, "F8", kPlain, call(&W::StepOne), &m_stepEntry},
        {"ContinueRun", text::kContinueRun, "F6", kPlain, call(&W::ContinueRun),
         &m_continueEntry}}},
      {text::kMenuHelp,
       {{"Version", text::kVersion, nullptr, kPlain, call(&W::ShowVersion)},
        {},
        {"Reference", text::kReference, "F1", kPlain, call(&W::showReference)},
        {"Examples", text::kExamples, nullptr, kPlain, nullptr, nullptr, &examples}}},
  };
  auto addEntries = [&](auto& self, QMenu* shown, const std::vector<MenuEntry>& entries) -> void {
    for (const MenuEntry& entry : entries) {
      if (!entry.name) {
        shown->addSeparator();
        continue;
      }
      QAction* added = entry.submenu ? shown->addMenu(toQString(entry.caption))->menuAction()
                                     : shown->addAction(toQString(entry.caption));
      added->setObjectName(QLatin1String(entry.name));
      if (entry.shortcut) added->setShortcut(QKeySequence(QLatin1String(entry.shortcut)));
      added->setCheckable(entry.check != Check::None);
      added->setChecked(entry.check == Check::Checked);
      // The command runs once the choice has been delivered: a screen reader's request to
      // choose an entry is answered at once, not after the dialog or run it starts.
      if (entry.command) {
        connect(added, &QAction::triggered, this,
                [this, command = entry.command] { QTimer::singleShot(0, this, command); });
      }
      m_entries.push_back(added);
      if (entry.kept) *entry.kept = added;
      if (entry.submenu) {
        self(self, added->menu(), *entry.submenu);
        added->setEnabled(!entry.submenu->empty());
      }
    }
  };
  for (const Menu& menu : menus)
    addEntries(addEntries, menuBar()->addMenu(toQString(menu.title)), menu.entries);
  // The encodings are one choice.
  auto* encodings = new QActionGroup(this);
  encodings->addAction(m_cp932Entry);
  encodings->addAction(m_utf8Entry);
  // The engine has the run options as they change, even in the middle of a statement.
  for (QAction* option : {m_minimiseEntry, m_endMessageEntry, m_statusEntry}) {
    connect(option, &QAction::toggled, this, &EditorWindow::updateRunOptions);
  }
}

void EditorWindow::updateRunOptions() {
  m_engine.setRunOptions({.minimiseWhileRunning = m_minimiseEntry->isChecked(),
                          .endMessage = m_endMessageEntry->isChecked(),
                          .statusWindow = m_statusEntry->isChecked()});
}

QAction* EditorWindow::action(QAnyStringView name) const {
  for (QAction* entry : m_entries) {
    if (QAnyStringView::equal(entry->objectName(), name)) return entry;
  }
  return nullptr;
}

Text EditorWindow::programText() const { return m_edit->programText(); }

void EditorWindow::setProgramText(const Text& program) { m_edit->setProgramText(program); }

// First paint: the command-line file, the program folder as the current one, the settings.
void EditorWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (m_shown) return;
  m_shown = true;
  QTimer::singleShot(0, this, &EditorWindow::firstPaint);
}

void EditorWindow::firstPaint() {
  // Text that an editor no longer running left unsaved comes before anything is opened, and
  // in place of the command line's file when it is restored.
  const bool restored = m_recoveryOffered && m_recovery.offerLeftCopies();
  // a. The file named on the command line.
  if (m_startup && !restored) m_program.load(m_startup->path, m_startup->native);
  // b.
  QDir::setCurrent(toQString(editorWorkFolder(m_host.files.programFolder())));
  // c.
  applySettings(LoadSettings(*m_store));
  if (m_firstPainted) m_firstPainted();
}

bool EditorWindow::stopRunFirst(std::function<void()> command) {
  if (!m_engine.running()) return false;
  if (!m_afterRun) m_afterRun = std::move(command);
  m_engine.StartRun(Text());
  return true;
}

void EditorWindow::NewFile() {
  if (stopRunFirst([this] { NewFile(); })) return;
  m_program.NewFile();
}

void EditorWindow::Open() {
  if (stopRunFirst([this] { Open(); })) return;
  m_program.Open();
}

void EditorWindow::MakeExecutable() {
  if (stopRunFirst([this] { MakeExecutable(); })) return;
  m_recovery.keepNow();
  if (CurrentPath().empty()) {
    m_host.dialogs.messageBox(Text(text::kSaveBeforeExe), Text(text::kMakeExeTitle), Buttons::Ok,
                              Icon::None, Answer::Ok);
    SaveAs();
    return;
  }
  // The program store of a build holds the code page's bytes only.
  if (m_program.refuseUnstorable(text::kUnstorableBuild)) return;
  m_builder.build(CurrentPath(), programText());
}

void EditorWindow::Print() { PrintProgram(programText(), m_host.dialogs, m_fileDialogs); }

void EditorWindow::Exit() {
  if (stopRunFirst([this] { Exit(); })) return;
  if (m_program.keepChangedText()) close();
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
  if (!m_program.keepTextOnClose()) {
    event->ignore();
    return;
  }
  // Text still unsaved now was given up with No.
  m_recovery.discard();
  event->accept();
  m_status->hide();
  if (m_help) m_help->hide();
  if (m_ended) m_ended();
}

void EditorWindow::Cut() { m_edit->cutSelection(); }

void EditorWindow::Copy() { m_edit->copySelection(); }

void EditorWindow::Paste() { m_edit->pasteClipboard(); }

void EditorWindow::Delete() { m_edit->deleteSelection(); }

void EditorWindow::AboutEditing() {
  m_host.dialogs.messageBox(Text(text::kAboutEditing1) + u"\r" + Text(text::kAboutEditing2),
                            Text(message::kEditorTitle), Buttons::Ok, Icon::None, Answer::Ok);
}

void EditorWindow::StartRun() {
  if (m_engine.running()) {
    m_engine.StartRun(Text());
    return;
  }
  // Whatever the run does to the editor, the text is kept.
  m_recovery.keepNow();
  // The program store holds the code page's bytes only: what it cannot hold is not run.
  if (m_program.refuseUnstorable(text::kUnstorableRun)) return;
  m_engine.StartRun(programText());
  if (auto next = std::exchange(m_afterRun, nullptr)) next();
}

void EditorWindow::SetErrorMode(int mode) {
  for (int i = 0; i < 3; ++i) m_errorModeEntries[i]->setChecked(i == mode);
  m_engine.state().ErrorMode = static_cast<std::int16_t>(mode);
}

void EditorWindow::ToggleStatus() {
  if (m_statusEntry->isChecked()) {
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

// The dialog opens on the font EDIT has.
void EditorWindow::SetFont() {
  if (const std::optional<FontChoice> choice =
          m_fileDialogs.chooseFont(fontChoiceOf(m_edit->font()))) {
    m_edit->setChosenFont(*choice);
  }
}

void EditorWindow::SystemColours() { m_edit->useSystemColours(); }

void EditorWindow::DosColours() { m_edit->useDosColours(); }

void EditorWindow::showView(const ViewOptions& options) {
  m_lineNumbersEntry->setChecked(options.lineNumbers);
  m_coloursEntry->setChecked(options.colours);
  m_marksEntry->setChecked(options.marks);
  m_edit->setViewOptions(options);
}

void EditorWindow::ChangeView() {
  const ViewOptions options{.lineNumbers = m_lineNumbersEntry->isChecked(),
                            .colours = m_coloursEntry->isChecked(),
                            .marks = m_marksEntry->isChecked()};
  m_edit->setViewOptions(options);
  saveViewOptions(*m_store, options);
}

void EditorWindow::SetEncoding(ProgramEncoding encoding) { m_program.setEncoding(encoding); }

void EditorWindow::showEncoding() {
  const ProgramEncoding encoding = m_program.encoding();
  m_encoding->setText(toQString(encodingName(encoding)));
  (encoding == ProgramEncoding::Cp932 ? m_cp932Entry : m_utf8Entry)->setChecked(true);
}

QString EditorWindow::encodingShown() const { return m_encoding->text(); }

void EditorWindow::GoToFailureLine() {
  if (m_lastFailureLine == 0 || m_lastFailureLine > m_edit->blockCount()) {
    m_host.dialogs.messageBox(Text(text::kNoFailureLine), Text(message::kEditorTitle), Buttons::Ok,
                              Icon::None, Answer::Ok);
    return;
  }
  m_edit->showFailureLine(m_lastFailureLine);
}

void EditorWindow::GoToNextMark() {
  const QTextBlock current = m_edit->textCursor().block();
  // From the line after the cursor's to the end, then from the top to the cursor's own.
  auto after = [this](const QTextBlock& block) {
    return block.next().isValid() ? block.next() : m_edit->document()->firstBlock();
  };
  for (QTextBlock block = after(current);; block = after(block)) {
    if (!ProgramHighlighter::marksOf(block).empty()) {
      m_edit->goToLine(block.blockNumber() + 1);
      return;
    }
    if (block == current) break;
  }
  m_host.dialogs.messageBox(Text(text::kNoMarkedLine), Text(message::kEditorTitle), Buttons::Ok,
                            Icon::None, Answer::Ok);
}

QString EditorWindow::lineStatement() const { return m_lineStatement->text(); }

void EditorWindow::updateLineStatement() {
  m_lineStatement->setText(lineExplanation(m_edit->textCursor().block()));
}

void EditorWindow::ShowVersion() {
  auto* version = new VersionWindow([this] { setEnabled(true); });
  setEnabled(false);
  version->show();
}

HelpWindow& EditorWindow::helpWindow() {
  if (!m_help) {
    m_help =
        std::make_unique<HelpWindow>([this](const Text& program) { openExampleText(program); });
    m_help->setWindowIcon(productIcon());
  }
  return *m_help;
}

void EditorWindow::showReference() { helpWindow().present(); }

void EditorWindow::showHelpAtCursor() {
  const QTextCursor cursor = m_edit->textCursor();
  HelpWindow& help = helpWindow();
  help.showEntry(entryAtCursor(fromQString(cursor.block().text()),
                               static_cast<size_t>(cursor.positionInBlock())));
  help.present();
}

void EditorWindow::openExample(const ExampleProgram& example) {
  if (stopRunFirst([this, example] { openExample(example); })) return;
  m_program.newProgramFrom(fromQString(example.path), example.path.toStdString());
}

void EditorWindow::openExampleText(const Text& program) {
  if (stopRunFirst([this, program] { openExampleText(program); })) return;
  // The editor comes to the front with the example, from the help window's button.
  if (m_program.newProgram(program)) {
    raise();
    activateWindow();
  }
}

void EditorWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (carriesFiles(event->mimeData())) event->acceptProposedAction();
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
  if (!m_program.keepChangedText()) return;
  // 2. Only the first file of a drop is opened.
  const Text& path = files.front();
  if (!CheckProgramPath(path, m_host.dialogs)) return;
  // 3.
  m_program.load(path);
}

void EditorWindow::phaseChanged(RunPhase phase) {
  m_runEntry->setText(toQString(runCaption(phase)));
  m_stepping.phaseChanged(phase);
}

void EditorWindow::failureShown(const FailureNote& note) {
  // The line as the text stands now, after edits made during the run.
  const int line = m_stepping.lineNow(note.sourceLine);
  if (line <= 0) return;
  m_lastFailureLine = line;
  m_edit->showFailureLine(line);
}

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

void EditorWindow::applySettings(const EditorSettings& s) {
  // 1, 5. Position and outer size.
  m_frame.place(s);
  // 3.
  QFont font = m_edit->font();
  font.setFamily(toQString(s.Fontface));
  font.setPointSizeF(s.Fontsize);
  m_edit->setFont(font);
  // 4.
  m_endMessageEntry->setChecked(s.Endmes);
  m_minimiseEntry->setChecked(s.Formin);
  // 6.
  m_frame.setState(s.Windowstate);
  // 7. A stored mode other than 0 to 2 changes nothing.
  if (s.Errmes <= 2) SetErrorMode(s.Errmes);
}

EditorSettings EditorWindow::currentSettings() const {
  EditorSettings s;
  s.Formin = m_minimiseEntry->isChecked();
  s.Endmes = m_endMessageEntry->isChecked();
  s.Fontsize = m_edit->font().pointSizeF();
  s.Fontface = fromQString(m_edit->font().family());
  s.Errmes = m_engine.state().ErrorMode;
  m_frame.takePlace(s);
  return s;
}

}  // namespace wendro

// The editor window EDITFORM: the program text in EDIT, the menus, the program files, runs
// through the engine, the run options and settings, the status window and dropped files.
#pragma once

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRect>
#include <QSettings>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/ExecutableBuilder.h"
#include "editor/Settings.h"
#include "editor/StatusWindow.h"
#include "engine/Engine.h"
#include "engine/Frontend.h"
#include "host/FileDialogs.h"
#include "host/Host.h"

namespace wendro {

// EDIT: a plain text box that leaves dropped files to its window.
class ProgramEdit : public QPlainTextEdit {
 public:
  explicit ProgramEdit(QWidget* parent);

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

// The program file named on the command line: the path as given, and where it is.
struct StartupFile {
  Text path;           // as given, for the caption and CurrentPath
  std::string native;  // absolute, taken before the program folder became the current one
};

class EditorWindow : public QMainWindow, public RunFrontend {
 public:
  EditorWindow(Host& host, FileDialogs& fileDialogs, ExecutableBuilder& builder,
               std::optional<StartupFile> startup = std::nullopt);
  ~EditorWindow() override;

  // Called once the window-close sequence has ended the editor.
  void setEnded(std::function<void()> ended) { m_ended = std::move(ended); }
  // Called once the first paint has loaded the file and the settings.
  void setFirstPainted(std::function<void()> painted) { m_firstPainted = std::move(painted); }

  // The menu entry of control name [name], null when there is none.
  QAction* action(const char* name) const;
  Engine& engine() { return m_engine; }
  ProgramEdit& edit() { return *m_edit; }
  StatusWindow& statusWindow() { return *m_status; }

  // The editor state.
  const Text& CurrentPath() const { return m_currentPath; }
  bool Changed() const { return m_changed; }
  // The text of EDIT, lines separated by CR LF.
  Text programText() const;
  // Assigns the text of EDIT (which, as any change, sets Changed).
  void setProgramText(const Text& text);

  // The menu commands.
  void NewFile();
  void Open();
  bool Save();
  bool SaveAs();
  void MakeExecutable();
  void Print();
  void Exit();
  void Cut();
  void Copy();
  void Paste();
  void Delete();
  void AboutEditing();
  void StartRun();
  void SetErrorMode(int mode);
  void ToggleStatus();
  void SetCommandLine();
  void SetFont();
  void SystemColours();
  void DosColours();
  void ShowVersion();

  // Asks whether to save the changed text. False when the operation that asked must stop:
  // Cancel, or Yes and the text was not saved.
  bool ConfirmSave();
  // Opens the first of the files dropped on the window.
  void Form_DropFile(const std::vector<Text>& files);

  // RunFrontend.
  Text runCaption() const override { return m_runCaption; }
  void setRunCaption(const Text& caption) override;
  bool minimiseWhileRunning() const override;
  bool endMessage() const override;
  bool statusWindow() const override;
  WindowState editorState() override;
  void setEditorState(WindowState state) override;
  void refreshStatus() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createMenus();
  void firstPaint();
  void applySettings(const EditorSettings& settings);
  // Puts the window's frame at [outer] (pixels), [frame] being what the frame adds to the
  // inside as far as it is known.
  void placeFrame(const QRect& outer, QSize frame);
  void correctFrame();
  EditorSettings currentSettings() const;
  // While a run is in progress: asks it to stop as a second RUN does and keeps [command]
  // for when it has ended; true then. False when no run is in progress.
  bool stopRunFirst(std::function<void()> command);
  // ConfirmSave when the text has changed; false when the operation must stop.
  bool keepChangedText();
  // Writes the text to [native]; false, after saying why, when it was not written.
  bool writeProgram(const Text& shownPath, const std::string& native);
  // Reads [native]; nothing, after saying why, when it could not be read.
  std::optional<Text> readProgram(const Text& shownPath, const std::string& native);
  // The loaded file becomes the one edited.
  void takeFile(const Text& path, const std::string& native, const Text& text);
  // Says where a character that program files cannot hold is; [tail] says what follows.
  Text unstorableMessage(TextView tail, bool& found) const;
  void setCaption(const Text& caption);
  void message(const Text& text, Icon icon);

  Host& m_host;
  FileDialogs& m_fileDialogs;
  ExecutableBuilder& m_builder;
  Engine m_engine;
  ProgramEdit* m_edit = nullptr;
  std::unique_ptr<StatusWindow> m_status;
  std::unique_ptr<QSettings> m_store;
  std::optional<StartupFile> m_startup;

  Text m_currentPath;         // CurrentPath: as chosen, dropped or given
  std::string m_currentFile;  // the same file as an absolute native path
  bool m_changed = false;     // Changed
  Text m_runCaption;          // the caption of RUN

  EditorSettings m_placement;  // the position and size as loaded
  QRect m_placed;              // where the window was put then
  QRect m_wantedFrame;         // the frame asked for, until its size is known
  int m_frameChecks = 0;       // looks left for the frame's size
  static constexpr int kFrameChecks = 50;
  static constexpr int kFrameCheckMilliseconds = 20;
  bool m_shown = false;
  std::function<void()> m_afterRun;
  std::function<void()> m_ended;
  std::function<void()> m_firstPainted;
};

}  // namespace wendro

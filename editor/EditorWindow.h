// The editor window EDITFORM: the menus and what they are wired to, the program files, runs
// through the engine, the run options and settings, the status window and dropped files.
#pragma once

#include <QMainWindow>
#include <QSettings>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/ExecutableBuilder.h"
#include "editor/FramePlacement.h"
#include "editor/ProgramEdit.h"
#include "editor/Settings.h"
#include "editor/StatusWindow.h"
#include "engine/Engine.h"
#include "engine/Frontend.h"
#include "host/FileDialogs.h"
#include "host/Host.h"

namespace wendro {

// The program file named on the command line: the path as given, and where it is.
struct StartupFile {
  Text path;           // as given, for the caption and CurrentPath
  std::string native;  // absolute, taken before the program folder became the current one
};

// The caption of RUN once a run has entered [phase]; "開始 (&S)" stands until the first run.
TextView runCaption(RunPhase phase);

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
  QAction* action(QAnyStringView name) const;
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
  WindowState editorState() override;
  void setEditorState(WindowState state) override;
  void refreshStatus() override;
  void phaseChanged(RunPhase phase) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createMenus();
  // Hands the run options of the menu entries to the engine.
  void updateRunOptions();
  void firstPaint();
  void applySettings(const EditorSettings& settings);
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

  FramePlacement m_frame{*this};

  // Every menu entry, in menu order; and those that the window reads or changes.
  std::vector<QAction*> m_entries;
  QAction* m_runEntry = nullptr;                 // RUN: its caption follows the run
  std::array<QAction*, 3> m_errorModeEntries{};  // Errormessage, Errorneglect, Errorstop
  QAction* m_minimiseEntry = nullptr;            // Formin
  QAction* m_endMessageEntry = nullptr;          // Endmessage
  QAction* m_statusEntry = nullptr;              // SSWnd

  Text m_currentPath;         // CurrentPath: as chosen, dropped or given
  std::string m_currentFile;  // the same file as an absolute native path
  bool m_changed = false;     // Changed
  bool m_shown = false;
  std::function<void()> m_afterRun;
  std::function<void()> m_ended;
  std::function<void()> m_firstPainted;
};

}  // namespace wendro

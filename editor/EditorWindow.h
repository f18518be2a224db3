// The editor window EDITFORM: its menus and what they are wired to (the program's file, runs
// through the engine, the run options and settings, the status window), and dropped files.
#pragma once

#include <QMainWindow>
#include <QSettings>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/BreakpointFiles.h"
#include "editor/EditedProgram.h"
#include "editor/Examples.h"
#include "editor/ExecutableBuilder.h"
#include "editor/FramePlacement.h"
#include "editor/HelpWindow.h"
#include "editor/ProgramEdit.h"
#include "editor/RecoveryKeeper.h"
#include "editor/RunStepping.h"
#include "editor/SearchCommands.h"
#include "editor/Settings.h"
#include "editor/StatusWindow.h"
#include "engine/Engine.h"
#include "engine/Frontend.h"
#include "host/FileDialogs.h"
#include "host/Host.h"

class QLabel;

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
  // Whether the first paint offers the recovery copies that editors no longer running left
  // (RecoveryKeeper), before the command line's file; not unless asked.
  void setRecoveryOffered(bool offered) { m_recoveryOffered = offered; }
  RecoveryKeeper& recovery() { return m_recovery; }

  // The menu entry of control name [name], null when there is none.
  QAction* action(QAnyStringView name) const;
  Engine& engine() { return m_engine; }
  ProgramEdit& edit() { return *m_edit; }
  StatusWindow& statusWindow() { return *m_status; }
  // The help window, made when first asked for.
  HelpWindow& helpWindow();

  // The editor state.
  const Text& CurrentPath() const { return m_program.CurrentPath(); }
  bool Changed() const { return m_program.Changed(); }
  // The text of EDIT, lines separated by CR LF.
  Text programText() const;
  // Assigns the text of EDIT (which, as any change, sets Changed).
  void setProgramText(const Text& text);

  // The menu commands.
  void NewFile();
  void Open();
  bool Save() { return m_program.Save(); }
  bool SaveAs() { return m_program.SaveAs(); }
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
  void Find() { m_search.Find(); }
  void FindNext() { m_search.FindNext(); }
  void Replace() { m_search.Replace(); }
  void GotoLine() { m_search.GotoLine(); }
  // ShowLineNumbers, ShowColours, ShowMarks: the view as their entries are checked, kept in
  // the settings store's group "View".
  void ChangeView();
  // EncodingCp932, EncodingUtf8: the encoding of the next saves of this text.
  void SetEncoding(ProgramEncoding encoding);
  // The encoding's name in the status bar ("CP932", "UTF-8", "UTF-8 (BOM)").
  QString encodingShown() const;
  void GoToFailureLine();
  void GoToNextMark();
  // BreakToggle (F9): the breakpoint of the cursor's line. StepOne (F8), ContinueRun (F6): the
  // answer of a run paused before a statement.
  void ToggleBreakpoint() { m_stepping.toggleAtCursor(); }
  void StepOne() { m_stepping.answer(PauseAnswer::Step); }
  void ContinueRun() { m_stepping.answer(PauseAnswer::Continue); }
  // Sets or clears the breakpoint of [line] of the text; false when there is no such line.
  bool toggleBreakpoint(int line) { return m_stepping.toggleLine(line); }
  // True while a run paused before a statement waits for its answer.
  bool pausedForAnswer() const { return m_stepping.waiting(); }
  void ShowVersion();
  // Reference: the help window, in front, on what it showed last.
  void showReference();
  // F1 in EDIT: the help window on the entry for the cursor (HelpTopic.h), else the contents.
  void showHelpAtCursor();
  // An example program of the Examples menu, and the example of an entry: put into EDIT as
  // NEWFILE does, after ConfirmSave, as a program never saved (so that saving asks where).
  void openExample(const ExampleProgram& example);
  void openExampleText(const Text& program);

  // The status bar's text: what the dispatch makes of the line under the cursor.
  QString lineStatement() const;

  // Opens the first of the files dropped on the window.
  void Form_DropFile(const std::vector<Text>& files);

  // RunFrontend.
  WindowState editorState() override;
  void setEditorState(WindowState state) override;
  void refreshStatus() override;
  void phaseChanged(RunPhase phase) override;
  // The line that a failure came from gets the cursor and stands out until the next edit.
  void failureShown(const FailureNote& note) override;
  PauseAnswer paused(const PauseNote& note) override { return m_stepping.paused(note); }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void createMenus();
  // Hands the run options of the menu entries to the engine.
  void updateRunOptions();
  // The view of [options] in EDIT and on the view menu's entries.
  void showView(const ViewOptions& options);
  void updateLineStatement();
  // The encoding of the text on its entries and in the status bar.
  void showEncoding();
  void firstPaint();
  void applySettings(const EditorSettings& settings);
  EditorSettings currentSettings() const;
  // While a run is in progress: asks it to stop as a second RUN does and keeps [command]
  // for when it has ended; true then. False when no run is in progress.
  bool stopRunFirst(std::function<void()> command);

  Host& m_host;
  FileDialogs& m_fileDialogs;
  ExecutableBuilder& m_builder;
  Engine m_engine;
  ProgramEdit* m_edit;  // EDIT, a child of the window
  std::unique_ptr<StatusWindow> m_status;
  std::unique_ptr<HelpWindow> m_help;
  std::vector<ExampleProgram> m_examples;  // the Examples menu's, found once
  std::unique_ptr<QSettings> m_store;
  std::optional<StartupFile> m_startup;

  EditedProgram m_program;
  RecoveryKeeper m_recovery;
  FramePlacement m_frame{*this};
  SearchCommands m_search;
  QLabel* m_lineStatement;  // in the status bar
  QLabel* m_encoding;       // in the status bar, at its right
  RunStepping m_stepping;
  BreakpointFiles m_breakpointFiles;
  int m_lastFailureLine = 0;  // the file line of the last failure shown; 0 for none

  // Every menu entry, in menu order; and those that the window reads or changes.
  std::vector<QAction*> m_entries;
  QAction* m_runEntry = nullptr;                 // RUN: its caption follows the run
  std::array<QAction*, 3> m_errorModeEntries{};  // Errormessage, Errorneglect, Errorstop
  QAction* m_minimiseEntry = nullptr;            // Formin
  QAction* m_endMessageEntry = nullptr;          // Endmessage
  QAction* m_statusEntry = nullptr;              // SSWnd
  QAction* m_lineNumbersEntry = nullptr;         // ShowLineNumbers
  QAction* m_coloursEntry = nullptr;             // ShowColours
  QAction* m_marksEntry = nullptr;               // ShowMarks
  QAction* m_cp932Entry = nullptr;               // EncodingCp932
  QAction* m_utf8Entry = nullptr;                // EncodingUtf8
  QAction* m_stepEntry = nullptr;                // StepOne
  QAction* m_continueEntry = nullptr;            // ContinueRun

  bool m_shown = false;
  bool m_recoveryOffered = false;
  std::function<void()> m_afterRun;
  std::function<void()> m_ended;
  std::function<void()> m_firstPainted;
};

}  // namespace wendro

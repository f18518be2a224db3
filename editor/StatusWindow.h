// The status window STATUS: the 26 variables and the line number while a program runs.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include "engine/RunState.h"

namespace wendro {

// The window's content: "a=" and variable a, then b to z likewise, then "line:" and LineNo
// as number text, one item a line (lines separated by CR).
Text statusText(const RunState& state);

class StatusWindow : public QWidget {
 public:
  explicit StatusWindow(QWidget* owner);

  // Shows the window and its content for [state]. Called before every statement while the
  // display is on, so it only takes the text and asks for a paint; the paint happens at
  // the run's next yield, or at once when the last one is a while ago, so that a stretch
  // of statements without yields is still seen to move.
  void ShowStatus(const RunState& state);
  // ShowStatus at a pause: the lines of the variables whose letters [changed] holds stand out.
  void showPaused(const RunState& state, const Text& changed);

  // The content last shown, and the letters whose lines stand out.
  const Text& content() const { return m_content; }
  const Text& marked() const { return m_marked; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Text m_content;
  Text m_marked;
  QElapsedTimer m_sincePaint;
};

}  // namespace wendro

// The breakpoints of each program file of the session, kept by its path while another text is
// in the editor; those of a text that was never saved go with it.
#pragma once

#include <QMetaObject>
#include <functional>
#include <map>
#include <vector>

#include "core/Text.h"

class QWidget;

namespace wendro {

class BreakpointFiles {
 public:
  // The file of the text is CurrentPath as [currentPath] gives it, and [window]'s caption tells
  // each time it names another.
  BreakpointFiles(QWidget& window, std::function<Text()> currentPath);
  ~BreakpointFiles();
  BreakpointFiles(const BreakpointFiles&) = delete;
  BreakpointFiles& operator=(const BreakpointFiles&) = delete;

  // As a new text replaces the one shown: keeps [replaced], the breakpoints of the text going,
  // under its file, and gives those kept for the file of the new text.
  std::vector<int> replace(const std::vector<int>& replaced);

 private:
  void captioned();

  std::function<Text()> m_currentPath;
  QMetaObject::Connection m_captions;
  std::map<Text, std::vector<int>> m_kept;
  // CurrentPath at the last change of the caption and at the one before it: the caption names
  // the new file just before its text comes in, and a file saved under a name after it was
  // shown.
  Text m_captioned;
  Text m_captionedBefore;
};

}  // namespace wendro

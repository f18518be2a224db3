// What the text box shows beside the program: line numbers, colours and marks, as chosen in the
// view menu and remembered in a group of their own ("View") of the settings store.
#pragma once

#include <QSettings>

namespace wendro {

struct ViewOptions {
  bool lineNumbers = true;  // ShowLineNumbers: the gutter with the line numbers
  bool colours = true;      // ShowColours: keywords, comments, declarations, calls, $ and %
  bool marks = true;        // ShowMarks: a wavy line under lines whose statement is another
};

// The choices of group "View"; a missing or unreadable value gives its default (shown).
ViewOptions loadViewOptions(QSettings& store);
// Writes the choices to group "View" and nothing else.
void saveViewOptions(QSettings& store, const ViewOptions& options);

}  // namespace wendro

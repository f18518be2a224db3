// The example programs that ship with the editor: where they are and what each one is.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "core/Text.h"

namespace wendro {

// One example program.
struct ExampleProgram {
  QString fileName;         // "quiz.prg"
  QString path;             // where it is, absolute
  Text description;         // one line; empty when nothing describes it
  std::string controlName;  // the menu entry's: "Example_quiz"
};

// The folder of the example programs of an editor in [programFolder]: that folder itself when
// it holds programs (the build's folder, a copy of the product), else the installed
// share/wendro/examples beside its bin/ or its lib/wendro/; empty when none holds programs.
QString examplesFolder(const QString& programFolder);

// Every program in [folder] (*.prg in any letter case), sorted by name, each described; none
// for an empty [folder].
std::vector<ExampleProgram> findExamples(const QString& folder);

// The description of [fileName] on the reference's page of examples; empty when the page does
// not list it.
Text listedDescription(const QString& fileName);

// The first comment of [program] (CR LF lines), on its first line and up to a "：" (a title such
// as "クイズ"); empty when the program opens with no comment. It describes a program that the
// reference does not list.
Text commentTitle(TextView program);

// The caption of [example]'s menu entry: its file name and description, with no mnemonic.
Text exampleCaption(const ExampleProgram& example);

}  // namespace wendro

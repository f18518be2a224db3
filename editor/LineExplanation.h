// What the status bar and the marks say of a line, in Japanese: the statement that the dispatch
// chooses for each part of it, whether "$" or "%" may change that at run time, and what a built
// program makes of it.
#pragma once

#include <QString>
#include <QTextBlock>

#include "editor/LineSurvey.h"

namespace wendro {

// The explanation of every part of a line as [reading] found them; empty for an empty line.
QString surveyExplanation(const LineSurvey& survey);
// The explanation of the line of [block], read in the state that the block before leaves.
QString lineExplanation(const QTextBlock& block);
// Why the marked [part] runs as another statement than the one it starts with; its subject is
// the line when it is the line's [onlyPart], else the part.
QString markNote(const LinePart& part, bool onlyPart);

}  // namespace wendro

// Dialog statements: msg, inputbox, ynbox, and readfile of data files.
#include "commands/DialogCommands.h"

#include "commands/DataItems.h"
#include "core/Failure.h"
#include "engine/Engine.h"
#include "engine/Numbers.h"
#include "engine/Skeleton.h"
#include "host/FileSystem.h"

namespace wendro {
namespace {

void showMessageBox(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 2);
  engine.host().dialogs.messageBox(s.ParamText[1], s.ParamText[2], Buttons::Ok, Icon::None,
                                   Answer::Ok);
}

void askForText(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 3);
  const int slot = VariableIndex(s.ParamText[1]);
  const std::optional<Text> answer =
      engine.host().dialogs.inputBox(s.ParamText[2], s.ParamText[3], Text());
  // A letter that names no variable is found only now: the answer is lost.
  storeVariable(s, slot, answer.value_or(Text()));
}

void askYesOrNo(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 3);
  const Answer answer = engine.host().dialogs.messageBox(s.ParamText[2], s.ParamText[3],
                                                         Buttons::YesNo, Icon::None, Answer::Yes);
  storeVariable(s, VariableIndex(s.ParamText[1]), answer == Answer::Yes ? u"y" : u"n");
}

void readDataItem(Engine& engine) {
  RunState& s = engine.state();
  takeTextParameters(s, 3);
  const int slot = VariableIndex(s.ParamText[1]);
  const int count = lenientInteger(s.ParamText[2]);
  // The file is read only as far as the item asked for.
  const std::unique_ptr<TextReader> file =
      engine.host().files.openText(s.ParamText[3], kMaximumLineLength);
  DataItems items(*file, kMaximumLineLength);
  // An item number below 1 reads no item and stores the empty text.
  Text item;
  for (int i = 1; i <= count; ++i) {
    if (!items.next(item)) throw Failure{failure::kPastEnd};
  }
  storeVariable(s, slot, item);
}

const CommandSpec kCommands[] = {
    {Keyword::Msg, showMessageBox},
    {Keyword::Inputbox, askForText},
    {Keyword::Ynbox, askYesOrNo},
    {Keyword::Readfile, readDataItem},
};

}  // namespace

void installDialogCommands(Engine& engine) { engine.install(kCommands); }

}  // namespace wendro

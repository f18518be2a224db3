// The entry of the windowed part as the runner and the editor open it: Qt's Japanese texts come
// with the first box, or at once for a program with menus. Each case opens the part in a
// process of its own, since a process has one application object.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QString>

#include "host/GuiParts.h"
#include "unit/BoundedChild.h"

namespace wendro::testing {
namespace {

using testing_support::runBounded;

// The text of the standard Yes button as the toolkit's translation gives it now.
QString yesButton() { return QCoreApplication::translate("QPlatformTheme", "&Yes"); }

// Opens the part headless, for a program with [menus] or without, in a child process: 0 when
// the Yes button reads in Japanese from the moment it should (at once with menus, else with
// the first box); else the number of the expectation that failed.
int translationCase(bool menus) {
  const std::optional<int> result = runBounded(4096, 60, [menus] {
    GuiParts* parts =
        wendro_open_gui({.headless = true, .programName = "gui_entry_tests", .menus = menus});
    parts->windows();
    const bool before = yesButton().startsWith(QStringLiteral("はい"));
    if (before != menus) return 1;
    parts->dialogs();
    if (!yesButton().startsWith(QStringLiteral("はい"))) return 2;
    return 0;
  });
  return result.value_or(99);
}

TEST(GuiEntry, TheToolkitsTextsComeWithTheFirstBox) { EXPECT_EQ(translationCase(false), 0); }

TEST(GuiEntry, AProgramWithMenusHasTheToolkitsTextsAtOnce) { EXPECT_EQ(translationCase(true), 0); }

}  // namespace
}  // namespace wendro::testing

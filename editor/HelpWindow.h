// The help window Reference: the language reference listed, searched and read, its links
// followed with a history, and the example of an entry put into the editor.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

#include "core/Text.h"
#include "reference/Reference.h"

class QLineEdit;
class QPushButton;
class QTextBrowser;
class QTreeWidget;
class QUrl;

namespace wendro {

// The editor text of [entry]'s example: each of its lines followed by CR LF, as a program file
// of those lines reads.
Text exampleProgramText(const reference::Entry& entry);

// Whether the search [wanted] finds [entry]: one of its keywords, its title, id or summary
// holds it, letters of either case and width (half-width kana, full-width Latin) alike.
bool entryMatches(const reference::Entry& entry, const QString& wanted);

class HelpWindow : public QWidget {
 public:
  // [openExample] is given the editor text of the example of the entry shown.
  explicit HelpWindow(std::function<void(const Text&)> openExample);

  // Shows the window in front, on what it showed last: the contents the first time.
  void present();
  // Shows [entry], or the contents for null, as the next step of the history (the steps that
  // were ahead are forgotten).
  void showEntry(const reference::Entry* entry);
  // The entry shown; null for the contents.
  const reference::Entry* shownEntry() const { return m_history[m_step]; }
  // A step back in the history, and forward again.
  void goBack();
  void goForward();
  // The entries the list shows, in its order.
  std::vector<const reference::Entry*> listedEntries() const;

 private:
  void fillList();
  void filterList(const QString& wanted);
  // Shows the step of the history where the window stands.
  void showStep();
  void followLink(const QUrl& link);
  void showFirstListed();

  std::function<void(const Text&)> m_openExample;
  std::vector<const reference::Entry*> m_entries;  // the list's, in the order of the contents
  QLineEdit* m_search;
  QTreeWidget* m_list;
  QTextBrowser* m_text;
  QPushButton* m_back;
  QPushButton* m_forward;
  QPushButton* m_example;
  std::vector<const reference::Entry*> m_history{nullptr};  // what was shown, the contents first
  size_t m_step = 0;                                        // where the window stands in it
};

}  // namespace wendro

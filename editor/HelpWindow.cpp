// The help window Reference.
#include "editor/HelpWindow.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <algorithm>

#include "editor/EditorTexts.h"
#include "host/qt/QtText.h"
#include "reference/Markup.h"
#include "reference/Rendering.h"

namespace wendro {
namespace {

namespace text = editor_text;

// The list's columns, and the room after the titles.
enum Column { kTitleColumn, kSummaryColumn };
constexpr int kTitleMargin = 24;

// [text] with the differences that a search ignores taken out: width (NFKC makes half-width
// kana and full-width Latin the usual letters) and case.
QString searchForm(const QString& text) {
  // Both the search and the searched text must pass through here, or they no longer compare alike.
  // A full-width "ＩＦ" becomes "IF" by the normalization and "if" by the case folding, so it meets
  // a typed "if".
  return text.normalized(QString::NormalizationForm_KC).toCaseFolded();
}

QPushButton* button(TextView caption, const char* name, QWidget* parent) {
  auto* made = new QPushButton(toQString(caption), parent);
  // The object name is also what InputCommands::carryOut looks a button up by, so renaming one
  // changes the command that clicks it.
  made->setObjectName(QLatin1String(name));
  made->setAutoDefault(false);
  return made;
}

// How the entries look in the browser: code and examples set off, headings not too large.
constexpr const char* kStyle =
    "h1 { font-size: x-large; } h2 { font-size: large; margin-top: 14px; }"
    "pre { background-color: #f2f2f2; } code { background-color: #f2f2f2; }"
    "td { padding-right: 12px; }";

}  // namespace

Text exampleProgramText(const reference::Entry& entry) {
  // Without this an entry that has no example would yield a lone CR LF instead of empty text.
  if (entry.example.empty()) return Text();
  Text program;
  // Each line feed grows by one character and the end by two; the 64 spare characters only save
  // reallocations, and a longer example still fits.
  program.reserve(entry.example.size() + 64);
  for (const char16_t c : entry.example) {
    // The example separates its lines with a bare line feed: "a\nb" comes out as "a\r\nb\r\n", the
    // last CR LF being added after the loop.
    if (c == u'\n') {
      program += u"\r\n";
    } else {
      program.push_back(c);
    }
  }
  return program + u"\r\n";
}

bool entryMatches(const reference::Entry& entry, const QString& wanted) {
  const QString sought = searchForm(wanted.trimmed());
  // A search that is empty or only blanks matches every entry, so clearing the field brings the
  // whole list back.
  if (sought.isEmpty()) return true;
  auto holds = [&](TextView field) { return searchForm(toQString(field)).contains(sought); };
  for (const TextView keyword : entry.keywords) {
    if (holds(keyword)) return true;
  }
  // The summary is searched as the reader sees it, without its markup, so a phrase is found even
  // where markup would interrupt it.
  return holds(entry.title) || holds(fromUtf8(entry.id)) ||
         holds(reference::plainText(entry.summary));
}

HelpWindow::HelpWindow(std::function<void(const Text&)> openExample)
    : m_openExample(std::move(openExample)), m_entries(reference::contents()) {
  setObjectName(QStringLiteral("Reference"));
  resize(980, 660);

  auto* splitter = new QSplitter(Qt::Horizontal, this);
  auto* finding = new QWidget(splitter);
  m_search = new QLineEdit(finding);
  m_search->setObjectName(QStringLiteral("Search"));
  m_search->setPlaceholderText(toQString(text::kReferenceSearch));
  m_search->setClearButtonEnabled(true);
  m_list = new QTreeWidget(finding);
  m_list->setObjectName(QStringLiteral("Entries"));
  m_list->setColumnCount(2);
  m_list->setHeaderHidden(true);
  m_list->setRootIsDecorated(false);
  m_list->setUniformRowHeights(true);
  m_list->setTextElideMode(Qt::ElideRight);
  m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto* findingLayout = new QVBoxLayout(finding);
  findingLayout->setContentsMargins(0, 0, 0, 0);
  findingLayout->addWidget(m_search);
  findingLayout->addWidget(m_list);

  auto* reading = new QWidget(splitter);
  m_back = button(text::kReferenceBack, "Back", reading);
  m_forward = button(text::kReferenceForward, "Forward", reading);
  QPushButton* contents = button(text::kReferenceContents, "Contents", reading);
  m_example = button(text::kOpenExample, "OpenExample", reading);
  m_text = new QTextBrowser(reading);
  m_text->setObjectName(QStringLiteral("ReferenceText"));
  // The browser must not load links by itself: it only reports the click, and followLink decides
  // what to show, which keeps m_history in step with the page.
  m_text->setOpenLinks(false);
  // A default style sheet affects only HTML set after it, so it has to be in place before the
  // first showStep.
  m_text->document()->setDefaultStyleSheet(QLatin1String(kStyle));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_back);
  buttons->addWidget(m_forward);
  buttons->addWidget(contents);
  buttons->addStretch();
  buttons->addWidget(m_example);
  auto* readingLayout = new QVBoxLayout(reading);
  readingLayout->setContentsMargins(0, 0, 0, 0);
  readingLayout->addLayout(buttons);
  readingLayout->addWidget(m_text);

  splitter->addWidget(finding);
  splitter->addWidget(reading);
  // Extra width goes to the reading side when the window grows.
  splitter->setStretchFactor(1, 1);
  splitter->setSizes({400, 600});
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(splitter);

  fillList();
  connect(m_search, &QLineEdit::textChanged, this, &HelpWindow::filterList);
  connect(m_search, &QLineEdit::returnPressed, this, &HelpWindow::showFirstListed);
  // The item is null when the list loses its current row, and then the page stays as it is.
  connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
    if (item) showEntry(m_entries[item->data(kTitleColumn, Qt::UserRole).toUInt()]);
  });
  connect(m_text, &QTextBrowser::anchorClicked, this, &HelpWindow::followLink);
  connect(m_back, &QPushButton::clicked, this, &HelpWindow::goBack);
  connect(m_forward, &QPushButton::clicked, this, &HelpWindow::goForward);
  connect(contents, &QPushButton::clicked, this, [this] { showEntry(nullptr); });
  connect(m_example, &QPushButton::clicked, this, [this] {
    if (const reference::Entry* entry = shownEntry()) m_openExample(exampleProgramText(*entry));
  });
  auto* back = new QShortcut(QKeySequence::Back, this);
  connect(back, &QShortcut::activated, this, &HelpWindow::goBack);
  auto* forward = new QShortcut(QKeySequence::Forward, this);
  connect(forward, &QShortcut::activated, this, &HelpWindow::goForward);
  auto* find = new QShortcut(QKeySequence::Find, this);
  connect(find, &QShortcut::activated, m_search, [this] { m_search->setFocus(); });
  auto* closing = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(closing, &QShortcut::activated, this, &QWidget::close);
  // The history starts with a single null step, so this draws the contents. It uses the browser,
  // the buttons and the list, and so comes after all of them are made.
  showStep();
}

void HelpWindow::fillList() {
  // The titles of statements and markers fit; a page's longer title is cut short, whole in its
  // tooltip, so that the summaries keep their room.
  int widest = 0;
  for (size_t i = 0; i < m_entries.size(); ++i) {
    const QString title = toQString(m_entries[i]->title);
    const QString summary = toQString(reference::plainText(m_entries[i]->summary));
    auto* item = new QTreeWidgetItem(m_list, {title, summary});
    item->setToolTip(kTitleColumn, title);
    item->setToolTip(kSummaryColumn, summary);
    // Row i stands for m_entries[i]. The item carries that index, while filterList, listedEntries
    // and showStep rely on the row number itself, so sorting or removing rows would pair them with
    // wrong entries.
    item->setData(kTitleColumn, Qt::UserRole, static_cast<unsigned>(i));
    if (reference::kindOf(*m_entries[i]) != reference::EntryKind::Page) {
      widest = std::max(widest, m_list->fontMetrics().horizontalAdvance(title));
    }
  }
  m_list->setColumnWidth(kTitleColumn, widest + kTitleMargin);
}

void HelpWindow::filterList(const QString& wanted) {
  for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
    // Rows are hidden rather than removed, which keeps row numbers equal to the indexes of
    // m_entries.
    m_list->topLevelItem(i)->setHidden(!entryMatches(*m_entries[static_cast<size_t>(i)], wanted));
  }
}

std::vector<const reference::Entry*> HelpWindow::listedEntries() const {
  std::vector<const reference::Entry*> listed;
  for (int i = 0; i < m_list->topLevelItemCount(); ++i) {
    if (!m_list->topLevelItem(i)->isHidden()) listed.push_back(m_entries[static_cast<size_t>(i)]);
  }
  return listed;
}

void HelpWindow::showFirstListed() {
  const std::vector<const reference::Entry*> listed = listedEntries();
  if (!listed.empty()) showEntry(listed.front());
}

void HelpWindow::present() {
  show();
  // Only the minimised flag is cleared, so a maximised window comes back maximised.
  setWindowState(windowState() & ~Qt::WindowMinimized);
  raise();
  activateWindow();
}

void HelpWindow::showEntry(const reference::Entry* entry) {
  // Showing the entry already on view adds no step and keeps the steps ahead; the page is just
  // drawn again. Entries are compared by address.
  if (entry != shownEntry()) {
    // With the history contents, A, B and m_step at 1 (A), showing C cuts the list to contents, A,
    // then appends C and moves m_step to 2; B is forgotten.
    m_history.resize(m_step + 1);
    m_history.push_back(entry);
    ++m_step;
  }
  showStep();
}

void HelpWindow::goBack() {
  if (m_step == 0) return;
  --m_step;
  showStep();
}

void HelpWindow::goForward() {
  // Adding to m_step instead of subtracting from the size keeps the unsigned comparison free of
  // wraparound.
  if (m_step + 1 >= m_history.size()) return;
  ++m_step;
  showStep();
}

// Every move through the history ends here: m_step is set first, then page, title, buttons and
// list are all derived from it.
void HelpWindow::showStep() {
  const reference::Entry* entry = shownEntry();
  m_text->setHtml(toQString(entry ? reference::entryHtml(*entry) : reference::contentsHtml()));
  const QString caption = toQString(text::kReferenceCaption);
  setWindowTitle(entry ? toQString(entry->title) + QStringLiteral(" - ") + caption : caption);
  m_back->setEnabled(m_step > 0);
  m_forward->setEnabled(m_step + 1 < m_history.size());
  m_example->setEnabled(entry && !entry->example.empty());
  // The list follows, without taking it for a choice.
  const QSignalBlocker quiet(m_list);
  QTreeWidgetItem* current = nullptr;
  // For the contents the entry is null and the loop does not run, so current stays null and the
  // list's choice is cleared below.
  for (int i = 0; entry && i < m_list->topLevelItemCount(); ++i) {
    if (m_entries[static_cast<size_t>(i)] == entry) current = m_list->topLevelItem(i);
  }
  m_list->setCurrentItem(current);
  if (current) m_list->scrollToItem(current);
}

void HelpWindow::followLink(const QUrl& link) {
  // The scheme is passed with its length, since a view need not end in a null character. Links of
  // another scheme do nothing.
  if (link.scheme() != QLatin1String(reference::kLinkScheme.data(),
                                     static_cast<qsizetype>(reference::kLinkScheme.size()))) {
    return;
  }
  // The link's path is the entry's id; an id that the reference does not know leaves the page and
  // the history unchanged.
  if (const reference::Entry* entry = reference::entryById(link.path().toStdString())) {
    showEntry(entry);
  }
}

}  // namespace wendro

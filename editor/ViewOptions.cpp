// The view choices in group "View" of the settings store, one table of the keys.
#include "editor/ViewOptions.h"

#include "editor/Settings.h"

namespace wendro {
namespace {

// Loads and saves the view flags through one table that pairs each key's name with its ViewOptions
// member, so a new choice takes a member and a row, and both loops pick it up.
constexpr const char* kGroup = "View";

struct Key {
  const char* name;
  bool ViewOptions::*field;
};

const Key kKeys[] = {
    {"LineNumbers", &ViewOptions::lineNumbers},
    {"Colours", &ViewOptions::colours},
    {"Marks", &ViewOptions::marks},
};

}  // namespace

ViewOptions loadViewOptions(QSettings& store) {
  ViewOptions options;
  store.beginGroup(QLatin1String(kGroup));
  for (const Key& key : kKeys) {
    const QString name = QLatin1String(key.name);
    if (!store.contains(name)) continue;
    // The fallback is the flag's own default, as options is freshly made: "0" gives false, "maybe"
    // leaves true.
    options.*key.field = readTruth(store.value(name).toString()).value_or(options.*key.field);
  }
  store.endGroup();
  return options;
}

void saveViewOptions(QSettings& store, const ViewOptions& options) {
  store.beginGroup(QLatin1String(kGroup));
  for (const Key& key : kKeys)
    store.setValue(QLatin1String(key.name), storedTruth(options.*key.field));
  store.endGroup();
  store.sync();
}

}  // namespace wendro

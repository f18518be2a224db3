// The libraries of a built program's parts and the files they read, copied beside it.
#include "apps/wendro/Bundle.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "apps/wendro/Copyrights.h"
#include "apps/wendro/SharedLibraries.h"
#include "host/GuiParts.h"
#include "host/posix/BundledFiles.h"

namespace wendro {
namespace {

namespace fs = std::filesystem;

struct SystemFile {
  std::string source;
  std::string target;   // in the bundle
  const char* package;  // the Debian package that installs it, to name when it is missing
};

std::vector<SystemFile> systemFiles() {
  const std::string plugins = WENDRO_QT_PLUGINS;
  const std::string platforms = std::string(bundled::kQtPlugins) + "/platforms/";
  const std::string pictures = std::string(bundled::kQtPlugins) + "/imageformats/";
  const std::vector<SystemFile> libraries = {
      // The windows on a desktop's X server, and off-screen in a headless run.
      {plugins + "/platforms/libqxcb.so", platforms + "libqxcb.so", "libqt6gui6"},
      {plugins + "/platforms/libqoffscreen.so", platforms + "libqoffscreen.so", "libqt6gui6"},
      // Pictures in the formats that Qt reads through plug-ins.
      {plugins + "/imageformats/libqgif.so", pictures + "libqgif.so", "libqt6gui6"},
      {plugins + "/imageformats/libqico.so", pictures + "libqico.so", "libqt6gui6"},
      {plugins + "/imageformats/libqjpeg.so", pictures + "libqjpeg.so", "libqt6gui6"},
  };
  std::vector<SystemFile> files = libraries;
  files.push_back({std::string(WENDRO_QT_TRANSLATIONS) + "/qtbase_ja.qm",
                   std::string(bundled::kQtTranslations) + "/qtbase_ja.qm",
                   "qt6-translations-l10n"});
  files.push_back({"/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
                   std::string(bundled::kFonts) + "/ipag.ttf", "fonts-ipafont-gothic"});
  files.push_back({kSystemSoundFont, bundled::kSoundFont, "timgm6mb-soundfont"});
  return files;
}

bool isPlugin(const SystemFile& file) { return file.target.ends_with(".so"); }

// qt.conf beside the program is read by the toolkit itself; its paths are relative to it.
constexpr const char* kQtConf =
    "[Paths]\n"
    "Prefix=.\n"
    "Plugins=plugins\n"
    "Translations=translations\n";

// The bundled font, and the machine's own fonts and settings where it has fontconfig's. Text
// is hinted as Debian's settings hint it unless those say otherwise, so that it looks the
// same on a machine without them.
constexpr const char* kFontConfig =
    "<?xml version=\"1.0\"?>\n"
    "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
    "<fontconfig>\n"
    "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
    "  <dir prefix=\"relative\">.</dir>\n"
    "  <cachedir prefix=\"xdg\">fontconfig</cachedir>\n"
    "  <match target=\"pattern\">\n"
    "    <edit name=\"hintstyle\" mode=\"append\"><const>hintslight</const></edit>\n"
    "  </match>\n"
    "</fontconfig>\n";

// Puts each file into the bundle whole: made beside its place and renamed over it, so that a
// program running from the folder never maps a library half written.
class Copier {
 public:
  Copier(const fs::path& folder, BundleReport& report, std::string& problem)
      : m_folder(folder), m_report(report), m_problem(problem) {}

  // [library]: an ELF object, whose own search path is made to reach on to the bundle's.
  bool copy(const std::string& source, const std::string& target, bool library) {
    return place(target, [&](const fs::path& made, std::error_code& error) {
      // Links are followed: the bundle holds the files under the names the loader asks for.
      fs::copy_file(source, made, fs::copy_options::overwrite_existing, error);
      if (error) return "cannot copy " + source + ": " + error.message();
      if (library && !runPathToRPath(made.string())) return "cannot change " + made.string();
      return std::string();
    });
  }

  bool write(const std::string& target, const std::string& text) {
    return place(target, [&](const fs::path& made, std::error_code&) {
      std::ofstream out(made, std::ios::binary | std::ios::trunc);
      out << text;
      out.close();
      return out ? std::string() : "cannot write " + made.string();
    });
  }

 private:
  template <typename Make>
  bool place(const std::string& target, Make make) {
    const fs::path to = m_folder / target;
    const fs::path made = to.string() + ".part";
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    std::string problem = error
                              ? "cannot make " + to.parent_path().string() + ": " + error.message()
                              : make(made, error);
    if (problem.empty()) {
      fs::rename(made, to, error);
      if (error) problem = "cannot write " + to.string() + ": " + error.message();
    }
    if (!problem.empty()) {
      fs::remove(made, error);
      m_problem = problem;
      return false;
    }
    m_report.copied.push_back(target);
    return true;
  }

  fs::path m_folder;
  BundleReport& m_report;
  std::string& m_problem;
};

// The libraries that the plug-ins need and the windowed part does not, one a line, each after
// those it needs: one that needs another has more in its closure.
std::optional<std::string> pluginLibraryList(const std::string& builderFolder,
                                             const std::vector<SystemFile>& files,
                                             const std::map<std::string, std::string>& libraries,
                                             std::string& problem) {
  const auto windowed = neededLibraries({builderFolder + "/" + kGuiPartFile}, problem);
  if (!windowed) return std::nullopt;
  std::set<std::string> wanted;
  for (const SystemFile& file : files) {
    if (!isPlugin(file)) continue;
    const auto needed = neededLibraries({file.source}, problem);
    if (!needed) return std::nullopt;
    for (const auto& entry : *needed) {
      if (!windowed->count(entry.first)) wanted.insert(entry.first);
    }
  }
  std::vector<std::pair<size_t, std::string>> ordered;
  for (const std::string& soname : wanted) {
    const auto needed = neededLibraries({libraries.at(soname)}, problem);
    if (!needed) return std::nullopt;
    ordered.emplace_back(needed->size(), soname);
  }
  std::sort(ordered.begin(), ordered.end());
  std::string list;
  for (const auto& entry : ordered) list += entry.second + "\n";
  return list;
}

}  // namespace

bool bundleFolder(const std::string& builderFolder, const std::string& folder, BundleReport& report,
                  std::string& problem) {
  const std::vector<SystemFile> files = systemFiles();
  for (const SystemFile& file : files) {
    if (!fs::is_regular_file(file.source)) {
      problem = file.source + " is missing (Debian package " + file.package + ")";
      return false;
    }
  }
  // The closure is that of the builder's own parts, whose libraries are the machine's.
  std::vector<std::string> objects;
  for (const char* part : kPartFiles) objects.push_back(builderFolder + "/" + part);
  for (const SystemFile& file : files) {
    if (isPlugin(file)) objects.push_back(file.source);
  }
  const auto libraries = neededLibraries(objects, problem);
  if (!libraries) return false;
  const std::optional<std::string> pluginLibraries =
      pluginLibraryList(builderFolder, files, *libraries, problem);
  if (!pluginLibraries) return false;

  Copier copier(folder, report, problem);
  std::vector<std::string> sources;
  for (const auto& [soname, path] : *libraries) {
    if (!copier.copy(path, std::string(bundled::kLibraries) + "/" + soname, true)) return false;
    sources.push_back(path);
  }
  for (const SystemFile& file : files) {
    if (!copier.copy(file.source, file.target, isPlugin(file))) return false;
    sources.push_back(file.source);
  }
  if (!copier.write(bundled::kQtConf, kQtConf) ||
      !copier.write(bundled::kFontConfig, kFontConfig) ||
      !copier.write(bundled::kPluginLibraries, *pluginLibraries)) {
    return false;
  }
  report.packages =
      copyCopyrights(sources, (fs::path(folder) / bundled::kCopyrights).string(), report.warnings);
  for (const std::string& package : report.packages) {
    report.copied.push_back(std::string(bundled::kCopyrights) + "/" + package);
  }
  return true;
}

}  // namespace wendro

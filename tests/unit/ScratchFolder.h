// A fresh temporary folder for a test, removed with everything in it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace wendro::testing_support {

// Creates a uniquely named folder under the system's temporary directory and deletes it when the
// object goes, while helpers reach its files by relative name. A second class switches the
// process's current directory for a scope. Declare that one after the folder it enters, so that
// the directory is left before the folder is removed.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wendro-test-XXXXXX").string();
    // mkdtemp replaces the X characters in the buffer itself, so the pattern must be a writable
    // string.
    m_path = mkdtemp(pattern.data());
  }
  // A copy would remove the same folder a second time.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    std::error_code ignored;
    // A test may have taken away the owner's rights, without which the contents could not be
    // deleted.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
  }

  const std::string& path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

  void write(const std::string& name, const std::string& contents) const {
    std::ofstream(*this / name, std::ios::binary) << contents;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(*this / name, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(*this / name); }
  void makeFolder(const std::string& name) const {
    std::filesystem::create_directories(*this / name);
  }

 private:
  std::string m_path;
};

// Makes [folder] the current directory for the scope, then returns.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::string& folder)
      : m_previous(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
  }
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;
  ~CurrentDirectory() { std::filesystem::current_path(m_previous); }

 private:
  std::filesystem::path m_previous;
};

}  // namespace wendro::testing_support

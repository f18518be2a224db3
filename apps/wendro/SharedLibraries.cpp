// Shared libraries, their closure as the loader finds it, and their search paths.
#include "apps/wendro/SharedLibraries.h"

#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <set>
#include <sstream>

#include "host/posix/Descriptor.h"
#include "host/posix/ProgramOutput.h"

namespace wendro {
namespace {

// What application bundlers leave to the machine: the C library's parts and its loader, which
// must match the kernel interface and each other, and the compiler's runtime libraries, which
// every Debian system has (the packages libc6, libstdc++6 and libgcc-s1 are required ones).
const std::set<std::string> kBaseLibraries = {
    "ld-linux-x86-64.so.2",
    "libc.so.6",
    "libm.so.6",
    "libmvec.so.1",
    "libdl.so.2",
    "libpthread.so.0",
    "librt.so.1",
    "libresolv.so.2",
    "libutil.so.1",
    "libanl.so.1",
    "libnsl.so.1",
    "libBrokenLocale.so.1",
    "libthread_db.so.1",
    "libc_malloc_debug.so.0",
    "libstdc++.so.6",
    "libgcc_s.so.1",
};

constexpr const char* kLdd = "/usr/bin/ldd";

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  const size_t last = text.find_last_not_of(" \t\r");
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::map<std::string, std::string>> neededLibraries(
    const std::vector<std::string>& objects, std::string& problem) {
  std::map<std::string, std::string> found;
  for (const std::string& object : objects) {
    int status = 0;
    const std::optional<std::string> listing = programOutput(kLdd, {"ldd", object}, status);
    if (!listing || status != 0) {
      problem = "cannot list the libraries that " + object + " needs (" + kLdd + ")";
      return std::nullopt;
    }
    // Lines "SONAME => PATH (ADDRESS)"; the loader and the kernel's own object have no arrow.
    std::istringstream lines(*listing);
    for (std::string line; std::getline(lines, line);) {
      const size_t arrow = line.find(" => ");
      if (arrow == std::string::npos) continue;
      const std::string soname = trimmed(line.substr(0, arrow));
      std::string where = trimmed(line.substr(arrow + 4));
      if (where.rfind("not found", 0) == 0) {
        problem = object + " needs " + soname + ", which is not installed";
        return std::nullopt;
      }
      const size_t address = where.find(" (");
      if (address != std::string::npos) where.resize(address);
      if (!kBaseLibraries.count(soname)) found.emplace(soname, where);
    }
  }
  return found;
}

bool runPathToRPath(const std::string& path) {
  Descriptor file(open(path.c_str(), O_RDWR | O_CLOEXEC));
  if (file.get() < 0) return false;
  Elf64_Ehdr header;
  if (pread(file.get(), &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header)) {
    return false;
  }
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64 ||
      header.e_phentsize != sizeof(Elf64_Phdr)) {
    return false;
  }
  for (unsigned i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment;
    const off_t at = static_cast<off_t>(header.e_phoff + i * sizeof segment);
    if (pread(file.get(), &segment, sizeof segment, at) != static_cast<ssize_t>(sizeof segment)) {
      return false;
    }
    if (segment.p_type != PT_DYNAMIC) continue;
    for (Elf64_Xword offset = 0; offset + sizeof(Elf64_Dyn) <= segment.p_filesz;
         offset += sizeof(Elf64_Dyn)) {
      Elf64_Dyn entry;
      const off_t entryAt = static_cast<off_t>(segment.p_offset + offset);
      if (pread(file.get(), &entry, sizeof entry, entryAt) != static_cast<ssize_t>(sizeof entry)) {
        return false;
      }
      if (entry.d_tag == DT_NULL) break;
      if (entry.d_tag != DT_RUNPATH) continue;
      entry.d_tag = DT_RPATH;
      if (pwrite(file.get(), &entry, sizeof entry, entryAt) != static_cast<ssize_t>(sizeof entry)) {
        return false;
      }
    }
  }
  return file.close();
}

}  // namespace wendro

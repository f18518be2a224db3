// A program store kept in memory, written and read as the POSIX text files are.
#include "host/posix/MemoryStore.h"

#include "core/Failure.h"
#include "host/posix/PosixFileSystem.h"

namespace wendro {
namespace {

// The store only reads whole files as lines and writes whole texts; the other operations end here
// with an access failure. Being noreturn, it lets those with a result go without a return
// statement.
[[noreturn]] void refuse() { throw Failure{failure::kPathFileAccess}; }

}  // namespace

std::vector<Text> MemoryStore::readLines(const Text& path) {
  // Looked up with find, as indexing would add an empty file for an unknown path.
  const auto found = m_files.find(path);
  if (found == m_files.end()) throw Failure{failure::kFileNotFound};
  return textFileLines(found->second);
}

std::unique_ptr<TextReader> MemoryStore::openText(const Text&, size_t) { refuse(); }

void MemoryStore::writeText(const Text& path, const Text& text) {
  // Replaces the whole earlier content, or adds the file.
  m_files[path] = textFileBytes(text);
}

FileStart MemoryStore::readFileStart(const Text&, size_t) { refuse(); }

void MemoryStore::copyFile(const Text&, const Text&) { refuse(); }
void MemoryStore::deleteFile(const Text&) { refuse(); }
void MemoryStore::makeDirectory(const Text&) { refuse(); }
void MemoryStore::changeDirectory(const Text&) { refuse(); }
void MemoryStore::changeDrive(const Text&) { refuse(); }

}  // namespace wendro

// A new file that takes the place of another whole, or not at all.
#pragma once

#include <sys/types.h>

#include <string>

namespace wendro {

// The file written to replace [destination] (or to create it), in the destination's folder.
// It has no name until commit() (O_TMPFILE), so that a process killed while writing it leaves
// nothing behind. Where the file system cannot make a file without a name, it is made under a
// hidden name that no other process can guess, exclusively and never through a symbolic link,
// after the names of this kind left by processes that no longer run have been removed. A file
// that is not committed goes when this goes.
class ReplacementFile {
 public:
  // How the file is made: Unnamed where the file system allows it, else Hidden; Hidden alone
  // is for the file systems that cannot make unnamed files.
  enum class Naming { Unnamed, Hidden };

  // Throws the failure of a file that cannot be made; [mode] as the file mask allows.
  ReplacementFile(const std::string& destination, mode_t mode, Naming naming = Naming::Unnamed);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  int fd() const { return m_fd; }

  // How the file takes the destination's place. Durable: renamed over it, which makes ext4
  // write the new file's data out at once (auto_da_alloc), so that a crash soon after finds
  // the old file or the new one whole. Scratch, for a file that need not outlive a crash: the
  // two names exchanged and the old file removed, which spares that write, costlier than the
  // rest of a short run; a rename where there is nothing to exchange with.
  enum class Replacing { Durable, Scratch };

  // Closes the file and puts it in the destination's place, replacing whatever name stands
  // there (a link is replaced, never followed). 0, or the errno of the failure, after which
  // the destination is as it was.
  int commit(Replacing replacing = Replacing::Durable);

  // The prefix of the hidden names, followed by the process's number and a dash.
  static constexpr const char* kHiddenPrefix = ".wendro-copy-";

 private:
  bool makeHidden(mode_t mode);
  // Links the unnamed file at a new hidden name; 0 or the errno.
  int linkHidden();
  // Puts the file at its hidden name in the destination's place as [replacing] says; 0 or the
  // errno.
  int replaceDestination(Replacing replacing);
  void discard();

  std::string m_destination;
  std::string m_folder;
  std::string m_hidden;  // the hidden name, once the file has one
  int m_fd = -1;
};

}  // namespace wendro

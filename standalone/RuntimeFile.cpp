// Whether the runtime file that a build copies is a complete program, by its ELF header.
#include "standalone/RuntimeFile.h"

#include <cstdint>
#include <string_view>

#include "core/Failure.h"

namespace wendro {
namespace {

// Where the fields of the header and of a segment's entry stand, for 32-bit and 64-bit files.
struct Layout {
  size_t header;  // the header's own length
  size_t type, segmentsAt, sectionsAt, segmentEntry, segments, sectionEntry, sections;
  size_t offsetWidth;                     // of the offsets in the header and the segments
  size_t segmentOffset, segmentFileSize;  // in a segment's entry
};

constexpr Layout kLayouts[] = {
    {52, 16, 28, 32, 42, 44, 46, 48, 4, 4, 16},
    {64, 16, 32, 40, 54, 56, 58, 60, 8, 8, 32},
};

constexpr std::string_view kMagic =
    "\x7f"
    "ELF";
constexpr std::uint32_t kLoadedSegment = 1;
constexpr std::uint64_t kExecutable = 2;
constexpr std::uint64_t kPositionIndependent = 3;

// Reads numbers of [width] bytes in the file's byte order.
class Fields {
 public:
  Fields(std::string_view bytes, bool littleEndian) : m_bytes(bytes), m_little(littleEndian) {}
  bool has(size_t at, size_t width) const { return at + width <= m_bytes.size(); }
  std::uint64_t at(size_t at, size_t width) const {
    std::uint64_t value = 0;
    for (size_t i = 0; i < width; ++i) {
      const auto byte = static_cast<std::uint8_t>(m_bytes[at + (m_little ? width - 1 - i : i)]);
      value = value << 8 | byte;
    }
    return value;
  }

 private:
  std::string_view m_bytes;
  bool m_little;
};

}  // namespace

bool isCompleteExecutable(const FileStart& start) {
  const std::string_view bytes = start.bytes;
  if (!bytes.starts_with(kMagic) || bytes.size() < 6) return false;
  const int width = bytes[4];
  const int order = bytes[5];
  if ((width != 1 && width != 2) || (order != 1 && order != 2)) return false;
  const Layout& l = kLayouts[width - 1];
  const Fields f(bytes, order == 1);
  if (!f.has(0, l.header) || start.size < l.header) return false;
  const std::uint64_t type = f.at(l.type, 2);
  if (type != kExecutable && type != kPositionIndependent) return false;
  const std::uint64_t segmentsAt = f.at(l.segmentsAt, l.offsetWidth);
  const std::uint64_t sectionsAt = f.at(l.sectionsAt, l.offsetWidth);
  if (segmentsAt > start.size || sectionsAt > start.size) return false;
  const std::uint64_t segmentEntry = f.at(l.segmentEntry, 2);
  const std::uint64_t segments = f.at(l.segments, 2);
  const std::uint64_t sectionsEnd = sectionsAt + f.at(l.sectionEntry, 2) * f.at(l.sections, 2);
  const std::uint64_t segmentsEnd = segmentsAt + segmentEntry * segments;
  if (segments == 0 || segmentEntry < l.segmentFileSize + l.offsetWidth) return false;
  if (sectionsEnd > start.size || segmentsEnd > start.size) return false;
  // Every segment that is loaded lies within the file, where the table stands in the start.
  if (segmentsEnd > bytes.size()) return true;
  for (std::uint64_t i = 0; i < segments; ++i) {
    const size_t entry = static_cast<size_t>(segmentsAt + i * segmentEntry);
    if (f.at(entry, 4) != kLoadedSegment) continue;
    const std::uint64_t end = f.at(entry + l.segmentOffset, l.offsetWidth) +
                              f.at(entry + l.segmentFileSize, l.offsetWidth);
    if (end > start.size) return false;
  }
  return true;
}

bool isCompleteExecutable(FileSystem& files, const Text& path) {
  try {
    return isCompleteExecutable(files.readFileStart(path, kExecutableStart));
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace wendro

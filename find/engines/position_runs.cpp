#include "find/engines/position_runs.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <queue>
#include <utility>

#include "common/errors.h"
#include "lang/platform_texts.h"

namespace {

// Positions read from a run at a time (256 KB per run).
constexpr std::size_t kReadBlock = std::size_t{1} << 15;

// One run being read back: a block in memory and what is left on disk.
class RunReader {
 public:
  RunReader(std::FILE* file, std::uint64_t first, std::uint64_t size)
      : file_(file), next_(first), left_(size) {}

  // The current position; valid while !Done().
  std::uint64_t Current() const { return block_[at_]; }
  bool Done() const { return at_ == block_.size(); }
  // Moves to the next position; false on a read error.
  bool Advance() {
    if (++at_ < block_.size() || left_ == 0) return true;
    return Fill();
  }
  // Reads the next block, empty at the end of the run; false on a read error.
  bool Fill() {
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(left_, kReadBlock));
    block_.resize(count);
    at_ = 0;
    if (count == 0) return true;
    if (::fseeko(file_, static_cast<off_t>(next_ * sizeof(std::uint64_t)), SEEK_SET) != 0)
      return false;
    if (std::fread(block_.data(), sizeof(std::uint64_t), count, file_) != count) return false;
    next_ += count;
    left_ -= count;
    return true;
  }

 private:
  std::FILE* file_;
  std::uint64_t next_;  // in positions from the start of the file
  std::uint64_t left_;
  std::vector<std::uint64_t> block_;
  std::size_t at_ = 0;
};

}  // namespace

PositionRuns::PositionRuns() = default;

PositionRuns::~PositionRuns() {
  if (file_ != nullptr) std::fclose(file_);
}

void PositionRuns::Fail(std::string (*text)(std::string_view, std::string_view), int error) const {
  throw FileError(text(folder_, std::strerror(error)), folder_);
}

void PositionRuns::Spill(PositionBuffer& buffer) {
  if (file_ == nullptr) Open();
  SortPositions(buffer);
  if (::fseeko(file_, static_cast<off_t>(written_ * sizeof(std::uint64_t)), SEEK_SET) != 0 ||
      std::fwrite(buffer.data(), sizeof(std::uint64_t), buffer.size(), file_) != buffer.size() ||
      std::fflush(file_) != 0) {
    Fail(platform_texts::CannotWrite, errno);
  }
  runs_.push_back({written_, buffer.size()});
  written_ += buffer.size();
  buffer.clear();
}

void PositionRuns::Open() {
  // The folder of TMPDIR, or the system's.
  const char* set = std::getenv("TMPDIR");
  folder_ = set != nullptr && *set != '\0' ? set : "/tmp";
  std::string name = (std::filesystem::path(folder_) / "graceful-positions-XXXXXX").string();
  const int fd = ::mkstemp(name.data());
  if (fd < 0) Fail(platform_texts::CannotCreate, errno);
  ::unlink(name.c_str());  // gone from the folder; the space is freed when closed
  file_ = ::fdopen(fd, "w+b");
  if (file_ == nullptr) {
    const int error = errno;
    ::close(fd);
    Fail(platform_texts::CannotCreate, error);
  }
}

void PositionRuns::Merge(const PositionBuffer& last,
                         const std::function<bool(std::uint64_t)>& visit) {
  std::vector<RunReader> readers;
  readers.reserve(runs_.size());
  for (const Run& run : runs_) {
    readers.emplace_back(file_, run.first, run.size);
    if (!readers.back().Fill()) Fail(platform_texts::CannotRead, errno);
  }
  // The smallest current position of each source; the buffer in memory is
  // the source after the runs.
  using Head = std::pair<std::uint64_t, std::size_t>;
  std::priority_queue<Head, std::vector<Head>, std::greater<>> heads;
  for (std::size_t r = 0; r < readers.size(); ++r) {
    if (!readers[r].Done()) heads.emplace(readers[r].Current(), r);
  }
  std::size_t inMemory = 0;
  const std::size_t memorySource = readers.size();
  if (!last.empty()) heads.emplace(last[0], memorySource);
  while (!heads.empty()) {
    const auto [position, source] = heads.top();
    heads.pop();
    if (!visit(position)) return;
    if (source == memorySource) {
      if (++inMemory < last.size()) heads.emplace(last[inMemory], source);
      continue;
    }
    RunReader& reader = readers[source];
    if (!reader.Advance()) Fail(platform_texts::CannotRead, errno);
    if (!reader.Done()) heads.emplace(reader.Current(), source);
  }
}

// The reader of the billing information file and its numbered continuation files, with the
// cache that spares re-reading them while the main file's time stamp and the number of
// continuation files stay the same.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/status.h"
#include "billing/head_index.h"
#include "billing/paged_text.h"
#include "billing/report_format.h"
#include "billing/usage_record.h"
#include "platform/byte_buffer.h"
#include "platform/file_access.h"
#include "platform/message_service.h"

namespace kovarine {

// The bytes of the billing file and its continuation files, immutable once made, with the
// search of their block headers (its index built when the searches need it). Shared by the
// cache and the loaders, never copied. A long text is not held but paged (PagedText): its
// searches and cuts go through its key table and its files, with the same answers.
class LogText {
 public:
  // The first `size` bytes of buffer; the rest of it is room for bytes appended later.
  LogText(platform::ByteBuffer buffer, std::size_t size);
  explicit LogText(std::string_view bytes);
  explicit LogText(std::shared_ptr<const PagedText> paged);
  LogText(const LogText&) = delete;
  LogText& operator=(const LogText&) = delete;

  // The bytes of a held text; empty for a paged one.
  std::string_view bytes() const { return {storage_->buffer.data(), size_}; }
  // The paged text, or nullptr for a held one.
  const PagedText* Paged() const { return paged_.get(); }
  // Bytes in the text, held or paged.
  std::size_t Size() const { return paged_ ? paged_->size() : size_; }
  // Whether a header opening stands anywhere in the text.
  bool HoldsOpening() const;
  const HeadSearch& search() const { return search_; }
  // The header index, built now if its searches had not needed it yet.
  const HeadIndex& index() const { return search_.Built(); }
  // The text to search: plain byte searches until they would cost more than the index.
  SearchText View() const {
    if (paged_) return SearchText{{}, nullptr, nullptr, paged_.get(), paged_->size()};
    return SearchText{bytes(), &search_};
  }
  // The same with the index built now.
  SearchText IndexedView() const {
    search_.Built();
    return View();
  }

  // How many bytes can be written after this text's end, in its own buffer, for a longer text
  // (Extended); none once a longer text shares the buffer. Writing there changes no text.
  std::size_t Room() const;
  char* RoomStart() const { return storage_->buffer.data() + size_; }
  // The text of these bytes and the `count` (at most Room()) written after them: it shares the
  // buffer and takes over the header search (see HeadSearch), so that appended bytes cost what
  // they hold, not the whole text. Throws std::bad_alloc when memory runs out.
  std::shared_ptr<const LogText> Extended(std::size_t count) const;
  // For a paged text that is the longest of its table: the text with `appended`, which its last
  // file now holds after it. Throws std::bad_alloc when memory runs out.
  std::shared_ptr<const LogText> Appended(std::string_view appended) const;

  // The one empty text.
  static std::shared_ptr<const LogText> Empty();

  // The records of the last month load made on this text through Remember, for a load of the
  // same month to take instead of searching again (the view and the alerts' look at the running
  // month load one month of one text). UI thread only.
  struct MonthRecords {
    int year = 0;
    int month = 0;
    RecordTable table;
  };
  const std::optional<MonthRecords>& LastMonth() const { return lastMonth_; }
  void Remember(MonthRecords records) const { lastMonth_ = std::move(records); }

 private:
  // The buffer, shared by a text and the longer ones made from it.
  struct Storage {
    platform::ByteBuffer buffer;
    std::size_t used = 0;  // bytes that the longest text of the buffer holds
  };
  LogText(std::shared_ptr<Storage> storage, std::size_t size, const HeadSearch& shorter);

  std::shared_ptr<Storage> storage_;
  std::size_t size_ = 0;
  HeadSearch search_;
  std::shared_ptr<const PagedText> paged_;
  mutable std::optional<MonthRecords> lastMonth_;
};

// How one of the files looked when it was probed: what a refresh compares.
struct FileStamp {
  std::filesystem::file_time_type lastWrite{};
  std::uintmax_t size = 0;  // bytes
  platform::FileIdentity identity;
  friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

// The stamp of what a probe found (an ordinary file).
inline FileStamp StampOf(const platform::PathProbe& probe) { return {probe.lastWrite, probe.size, probe.identity}; }

// The cached text, keyed by the main file's modification time and number of continuation files.
struct LogCache {
  std::shared_ptr<const LogText> text = LogText::Empty();
  std::string path;  // of the billing file the text was read from
  // The main file's stamp, then each continuation file's, as probed for the text; empty before
  // the first read. Revalidate and the live view's file key compare them all; a user's step
  // keeps to the key below.
  std::vector<FileStamp> stamps;

  // Whether the text was read with this main-file time stamp and number of continuation files;
  // never before the first read.
  bool HasKey(std::filesystem::file_time_type mainLastWrite, std::size_t partCount) const {
    return !stamps.empty() && stamps.front().lastWrite == mainLastWrite && stamps.size() - 1 == partCount;
  }
};

struct LogTextResult {
  std::shared_ptr<const LogText> text;  // never null; empty after a failure
  Status status = kDone;
};

// The path of continuation file `number` ("usage.log" -> "usage.g00"): the path less its last
// three characters, "g", the number in at least two digits. Nothing for a path of fewer than
// three characters.
std::optional<std::string> ContinuationPath(std::string_view path, int number);

// How the reader keeps a text: held in memory below heldBytes, paged from there on (through the
// reader's FileAccess, from several threads for a long text: see PagedText::Read).
struct TextLimits {
  std::uintmax_t heldBytes = std::uintmax_t{4} << 20;
  PagedText::Sizes paged;
  // Every text held, for whoever needs its bytes (the benchmarks of plain scans).
  static TextLimits HeldWhole() { return {std::numeric_limits<std::uintmax_t>::max(), {}}; }
};

class LogReader {
 public:
  // Bytes a read leaves free after the text for appended reports (about 770 blocks).
  static constexpr std::size_t kAppendRoom = std::size_t{1} << 20;
  // Bytes before a grown file's old end that must still be those of the text for the bytes
  // after it to be taken as appended.
  static constexpr std::size_t kTailCheck = std::size_t{64} << 10;

  explicit LogReader(platform::MessageService& messages,
                     platform::FileAccess& files = platform::RealFileAccess(), TextLimits limits = {});

  // The text of the billing file at path followed by its continuation files. The empty text with
  // kDone when no ordinary file is there (nothing at the path, or no folder on the way); kFailed,
  // after the message "<path> の読取に失敗しました", when the files cannot be read: a path the
  // system rejects, a file that does not open, is no ordinary file once open or fails a read, or
  // more bytes than memory can hold. A cache hit opens no file and copies nothing. A paged text
  // (of limits' heldBytes and more) is taken from the cache only while every file keeps the
  // time stamp, length and identity it was read with, since its bytes are read again from them.
  LogTextResult GetLogText(std::string_view path);

  // Number of continuation files that exist without a gap, counting from number 0.
  std::int32_t GetLogParts(std::string_view path) const;

  // The stamps of the files as they are now, for a main file found by `main`: its own, then one
  // per continuation file found without a gap. One probe per continuation file plus one.
  std::vector<FileStamp> CurrentStamps(std::string_view path, const platform::PathProbe& main) const;

  // For a refresh that the files may have changed without a new key (a continuation file written
  // in place, two writes within the time stamp's resolution): forgets the cached text unless
  // every file's time stamp, length and identity are those it was read with, so that the next
  // GetLogText reads afresh; but when only the last file has grown, keeping its identity and the
  // kTailCheck bytes before its old end, the text takes in the bytes appended (read from the old
  // end on) and the cache the new stamps. A user's step keeps the cache's own rule and never
  // calls this.
  void Revalidate(std::string_view path);
  // The same for stamps the caller has just taken (CurrentStamps; empty for a path the system
  // refuses), so that the files are not probed again.
  void Revalidate(const std::vector<FileStamp>& now);

  const LogCache& cache() const { return cache_; }

 private:
  struct Parts;
  Parts ProbeParts(std::string_view path) const;
  bool ReadAppended(const std::vector<FileStamp>& now);
  bool ReadFresh(std::string_view path, std::uintmax_t mainSize, const Parts& parts);
  bool ReadPaged(std::string_view path, std::uintmax_t mainSize, const Parts& parts);

  platform::MessageService& messages_;
  platform::FileAccess& files_;
  TextLimits limits_;
  LogCache cache_;
};

}  // namespace kovarine

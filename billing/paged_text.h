// A billing text read once but not held: one pass over the files through a small buffer takes
// in where its keys stand (KeyTable), and only its last bytes are kept. A long text's pass is
// split into ranges read on threads of their own. A search the table knows
// costs no read; the few bytes a view parses after a header are read again from the files, or
// taken from the last bytes; a search it does not know reads the files again from its start on.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "billing/key_table.h"
#include "platform/file_access.h"

namespace kovarine {

class PagedText {
 public:
  struct Sizes {
    std::size_t chunk = std::size_t{256} << 10;  // bytes one read of the pass asks for
    std::size_t tail = std::size_t{256} << 10;   // bytes kept from the text's end (at least 128)
    // The pass runs on up to `threads` threads (this one among them), one per rangeBytes of the
    // text, each over a range of its own.
    std::size_t threads = 4;
    std::size_t rangeBytes = std::size_t{8} << 20;
  };
  // One file of the text, in the text's order, and the bytes of it the text holds.
  struct Part {
    std::string path;
    std::size_t size = 0;
  };

  // Reads the files in order, each up to the size given (fewer when it has shrunk since; the
  // next one follows without a gap, and a part's size is then what it gave), an empty part not
  // opened. Nothing when a file does not open or a read fails. `files` must outlive the text,
  // and be safe to call from other threads for a text of 2 × rangeBytes and more (the
  // platform's is). Throws std::bad_alloc when memory runs out.
  static std::shared_ptr<const PagedText> Read(platform::FileAccess& files, std::vector<Part> parts, Sizes sizes);

  std::size_t size() const { return size_; }
  const KeyTable& keys() const { return shared_->keys; }
  // Whether a header opening stands in the text (or, on a text since extended, in a longer one).
  bool HasOpening() const { return shared_->keys.HasOpening(); }

  // The bytes [at, min(at + length, end, size())): from the kept last bytes where they lie
  // there, else from the files, which are read kWindow bytes at a time (a load that goes on
  // through the text opens a file once per window, not once per block) into scratch or, for a
  // length up to kWindow, into the text's window, valid until the next call. Fewer where a file
  // no longer gives them (it was cut or fails a read since the pass): a view then parses what
  // is there. UI thread only.
  static constexpr std::size_t kWindow = std::size_t{64} << 10;
  std::string_view Bytes(std::size_t at, std::size_t length, std::size_t end, std::string& scratch) const;
  // The first position p >= start of key with p + key.size() <= min(end, size()), or none: a
  // plain search of the files' bytes from start on, read again through the pass's buffer size.
  std::optional<std::size_t> Find(std::string_view key, std::size_t start, std::size_t end) const;

  // The text's last bytes as kept, at least min(size(), Sizes::tail) of them.
  std::string_view Tail() const { return tail_; }

  // Whether this is the longest text of its table, which Extended may be called on.
  bool IsLongest() const { return shared_->used == size_; }
  // The text of these bytes and `appended`, which the last file now holds after them: it takes
  // over the table, which keeps every answer of this text as it was. Only on the longest text.
  // Throws std::bad_alloc when memory runs out.
  std::shared_ptr<const PagedText> Extended(std::string_view appended) const;

 private:
  struct Shared {
    KeyTable keys;
    std::size_t used = 0;  // bytes of the longest text of the table
  };
  PagedText(platform::FileAccess& files, std::vector<Part> parts, Sizes sizes, std::shared_ptr<Shared> shared,
            std::size_t size)
      : files_(files), parts_(std::move(parts)), sizes_(sizes), shared_(std::move(shared)), size_(size) {}
  // Reads [at, at + length) of the files into out; false when a file fails before all were read.
  bool ReadFiles(std::size_t at, std::size_t length, std::string& out) const;

  platform::FileAccess& files_;
  std::vector<Part> parts_;
  Sizes sizes_;
  std::shared_ptr<Shared> shared_;
  std::size_t size_ = 0;
  std::string tail_;  // the text's bytes from size_ - tail_.size() on
  mutable std::string window_;  // bytes read from the files, from windowStart_ on
  mutable std::size_t windowStart_ = 0;
};

}  // namespace kovarine

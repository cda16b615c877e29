// ReplaceFile over a fake file system that fails at one chosen step: the target is never left
// cut off, the temporary never left behind, and the message names the target and the reason.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "tools/report/replace_file.h"

namespace kovarine::report {
namespace {

// None makes no call fail, since no method asks about it.
enum class Step { None, Create, Open, Write, Sync, Close, Rename };

// Files as a map of names to contents; an open handle writes into its file's text.
class FakeOps final : public FileOps {
 public:
  explicit FakeOps(Step failing) : failing_(failing) {}

  // Only the presence of the key counts; the stored value is not looked at.
  bool WritesInPlace(const std::string& path) override { return special.count(path) != 0; }
  // A failure comes before anything is stored, so the map and the caller's name stay as they were.
  // On success the empty temporary is already visible in files, and forgetting to remove it shows
  // in the tests.
  std::optional<int> CreateBeside(const std::string& target, std::string& created) override {
    if (Fails(Step::Create)) return std::nullopt;
    created = target + ".tmp";
    files[created] = "";
    open_ = created;
    return 7;
  }
  // Opening empties the file at once, so its old contents are gone even if a later step fails.
  std::optional<int> OpenExisting(const std::string& path) override {
    if (Fails(Step::Open)) return std::nullopt;
    files[path] = "";
    open_ = path;
    return 7;
  }
  bool WriteAll(int handle, std::string_view bytes) override {
    EXPECT_EQ(handle, 7);
    if (Fails(Step::Write)) {
      // For "new picture", 5 of the 11 bytes arrive, leaving "new p" in the open file.
      files[open_] += bytes.substr(0, bytes.size() / 2);  // a part went out before the disk filled
      return false;
    }
    files[open_] += bytes;
    return true;
  }
  bool Sync(int) override { return !Fails(Step::Sync); }
  // Counted before the result is decided: a close that reports failure has still used up the
  // handle and must not be repeated.
  bool Close(int) override {
    ++closes;
    return !Fails(Step::Close);
  }
  // A failed rename changes neither name, so the temporary is still there for the caller to
  // remove.
  bool Rename(const std::string& from, const std::string& to) override {
    if (Fails(Step::Rename)) return false;
    files[to] = files[from];
    files.erase(from);
    return true;
  }
  void Remove(const std::string& path) override { files.erase(path); }
  std::string LastError() override { return "No space left on device"; }

  std::map<std::string, std::string> files;
  std::map<std::string, bool> special;
  int closes = 0;

 private:
  bool Fails(Step step) const { return step == failing_; }
  Step failing_;
  std::string open_;
};

struct StepCase {
  const char* name;
  Step failing;
};

TEST(ReplaceFile, AnOrdinaryTargetIsReplacedWholeOrKept) {
  // Open is absent because an ordinary target is written through CreateBeside.
  const StepCase cases[] = {{"create", Step::Create}, {"write", Step::Write}, {"sync", Step::Sync},
                            {"close", Step::Close},   {"rename", Step::Rename}};
  for (const StepCase& c : cases) {
    FakeOps ops(c.failing);
    ops.files["out.png"] = "old picture";
    std::string error;
    EXPECT_EQ(ReplaceFile("out.png", "new picture", ops, error), kFailed) << c.name;
    EXPECT_EQ(error, "cannot write out.png: No space left on device") << c.name;
    // Comparing the whole map catches a damaged target and a leftover temporary in one check.
    EXPECT_EQ(ops.files, (std::map<std::string, std::string>{{"out.png", "old picture"}})) << c.name;
    // A failed create yields no handle to close; after any other failure the handle is closed
    // exactly once.
    EXPECT_EQ(ops.closes, c.failing == Step::Create ? 0 : 1) << c.name;
  }
  FakeOps ops(Step::None);
  ops.files["out.png"] = "old picture";
  std::string error;
  EXPECT_EQ(ReplaceFile("out.png", "new picture", ops, error), kDone);
  EXPECT_EQ(error, "");
  EXPECT_EQ(ops.files, (std::map<std::string, std::string>{{"out.png", "new picture"}}));
  EXPECT_EQ(ops.closes, 1);
}

TEST(ReplaceFile, ADeviceOrLinkIsWrittenInPlaceAndEveryStepChecked) {
  // In place there is no old copy to keep, so the target's contents are not compared here: a
  // failed write leaves "pic" of "picture" in it. What is checked is the message and that no
  // temporary was made.
  const StepCase cases[] = {{"open", Step::Open}, {"write", Step::Write}, {"close", Step::Close}};
  for (const StepCase& c : cases) {
    FakeOps ops(c.failing);
    ops.special["/dev/full"] = true;
    std::string error;
    EXPECT_EQ(ReplaceFile("/dev/full", "picture", ops, error), kFailed) << c.name;
    EXPECT_EQ(error, "cannot write /dev/full: No space left on device") << c.name;
    EXPECT_EQ(ops.files.count("/dev/full.tmp"), 0u) << c.name;
  }
  FakeOps ops(Step::Rename);  // no rename is needed in place
  ops.special["/dev/stdout"] = true;
  std::string error;
  // Reaching Rename would fail in this fake, so kDone also shows that the in-place path does
  // without it.
  EXPECT_EQ(ReplaceFile("/dev/stdout", "picture", ops, error), kDone) << error;
  EXPECT_EQ(ops.files, (std::map<std::string, std::string>{{"/dev/stdout", "picture"}}));
  EXPECT_EQ(ops.closes, 1);
}

}  // namespace
}  // namespace kovarine::report

/*
 * Passes file steps through to the real writer unless the chosen kind is to fail, and records the
 * outcome either way. Each operation asks Fails first, which records a forced failure itself;
 * otherwise the real call is made and its own result recorded, so a step appears once in the list.
 * Files handed out by CreateNew report to the same list, in call order.
 */
#include "tests/support/faulty_file_writer.h"

namespace kovarine::test {
namespace {

class FaultyNewFile final : public platform::NewFile {
 public:
  FaultyNewFile(std::unique_ptr<platform::NewFile> real, FaultyFileWriter& owner, std::string path)
      : real_(std::move(real)), owner_(owner), path_(std::move(path)) {}

  bool Write(std::string_view bytes) override {
    if (owner_.Fails(WriterStep::Write, path_)) {
      // Leaves a partial file behind: of 5 bytes, the first 2 are passed on. The real result is
      // dropped because Fails has already recorded the failure.
      static_cast<void>(real_->Write(bytes.substr(0, bytes.size() / 2)));
      return false;
    }
    return Done(WriterStep::Write, real_->Write(bytes));
  }
  bool Flush() override {
    // The real flush is not attempted, so bytes written earlier stay as the real file left them.
    if (owner_.Fails(WriterStep::Flush, path_)) return false;
    return Done(WriterStep::Flush, real_->Flush());
  }
  bool Close() override {
    if (owner_.Fails(WriterStep::Close, path_)) {
      // The real file is closed even so, so that it is not held open after the reported failure.
      static_cast<void>(real_->Close());
      return false;
    }
    return Done(WriterStep::Close, real_->Close());
  }

 private:
  bool Done(WriterStep step, bool succeeded) {
    owner_.Record(step, path_, succeeded);
    return succeeded;
  }

  std::unique_ptr<platform::NewFile> real_;
  FaultyFileWriter& owner_;
  std::string path_;
};

}  // namespace

const char* StepName(WriterStep step) {
  switch (step) {
    case WriterStep::CreateNew: return "CreateNew";
    case WriterStep::Write: return "Write";
    case WriterStep::Flush: return "Flush";
    case WriterStep::Close: return "Close";
    case WriterStep::Replace: return "Replace";
    case WriterStep::FlushFolder: return "FlushFolder";
    case WriterStep::Remove: return "Remove";
  }
  return "?";
}

std::vector<WriterStep> FaultyFileWriter::Kinds() const {
  std::vector<WriterStep> kinds;
  for (const RecordedStep& recorded : steps) kinds.push_back(recorded.step);
  return kinds;
}

bool FaultyFileWriter::Fails(WriterStep step, std::string_view path) {
  bool fails = failing == step;
  // A limit of 2 makes the first two calls fail, counting down to 0, after which calls go through
  // to the real writer. A negative count skips this branch and leaves every call failing.
  if (fails && step == WriterStep::CreateNew && createFailures >= 0) {
    fails = createFailures > 0;
    if (fails) --createFailures;
  }
  if (fails) Record(step, path, false);
  return fails;
}

void FaultyFileWriter::Record(WriterStep step, std::string_view path, bool succeeded) {
  steps.push_back(RecordedStep{step, std::string(path), succeeded});
}

std::unique_ptr<platform::NewFile> FaultyFileWriter::CreateNew(std::string_view path, std::string_view permissionsOf) {
  if (Fails(WriterStep::CreateNew, path)) return nullptr;
  std::unique_ptr<platform::NewFile> real = real_.CreateNew(path, permissionsOf);
  // A failure of the real file system is recorded just as a forced one is.
  Record(WriterStep::CreateNew, path, real != nullptr);
  if (!real) return nullptr;
  // The new file keeps a reference to this writer, which must outlive it.
  return std::make_unique<FaultyNewFile>(std::move(real), *this, std::string(path));
}

bool FaultyFileWriter::Replace(std::string_view from, std::string_view to) {
  // A forced failure returns before the real call, leaving both files untouched.
  if (Fails(WriterStep::Replace, from)) return false;
  const bool succeeded = real_.Replace(from, to);
  Record(WriterStep::Replace, from, succeeded);
  return succeeded;
}

bool FaultyFileWriter::FlushFolder(std::string_view folder) {
  if (Fails(WriterStep::FlushFolder, folder)) return false;
  const bool succeeded = real_.FlushFolder(folder);
  Record(WriterStep::FlushFolder, folder, succeeded);
  return succeeded;
}

bool FaultyFileWriter::Remove(std::string_view path) {
  if (Fails(WriterStep::Remove, path)) return false;
  const bool succeeded = real_.Remove(path);
  Record(WriterStep::Remove, path, succeeded);
  return succeeded;
}

}  // namespace kovarine::test

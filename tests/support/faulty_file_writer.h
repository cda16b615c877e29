// A FileWriter over the real file system that records every step asked of it and can make one
// kind of step fail, as a full disk, an I/O error or a refused rename would: the failing step
// does what the system would have done up to its failure (half the bytes written, the file
// closed) and reports it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_writer.h"

namespace kovarine::test {

enum class WriterStep { CreateNew, Write, Flush, Close, Replace, FlushFolder, Remove };

const char* StepName(WriterStep step);

struct RecordedStep {
  WriterStep step;
  std::string path;  // the file or folder the step was about (Replace: its source)
  bool succeeded;
};

class FaultyFileWriter final : public platform::FileWriter {
 public:
  // Every step of this kind fails. CreateNew's failures may be limited to the first calls, as
  // names already taken are.
  std::optional<WriterStep> failing;
  int createFailures = -1;  // CreateNew failures before it succeeds; -1: every call fails

  std::vector<RecordedStep> steps;
  std::vector<WriterStep> Kinds() const;

  std::unique_ptr<platform::NewFile> CreateNew(std::string_view path, std::string_view permissionsOf) override;
  bool Replace(std::string_view from, std::string_view to) override;
  bool FlushFolder(std::string_view folder) override;
  bool Remove(std::string_view path) override;
  // Not a step of its own: answered by the real file system, never failing, not recorded.
  std::optional<std::string> ReplacedFile(std::string_view path) override { return real_.ReplacedFile(path); }
  std::unique_ptr<platform::HeldLock> Lock(std::string_view path) override { return real_.Lock(path); }

  // Records a step and answers whether it is to fail.
  bool Fails(WriterStep step, std::string_view path);
  void Record(WriterStep step, std::string_view path, bool succeeded);

 private:
  platform::FileWriter& real_ = platform::RealFileWriter();
};

}  // namespace kovarine::test

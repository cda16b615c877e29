// Fuzz entry for the settings reader: any bytes must parse without fault, and the text the writer
// makes of the parsed fields must read back to the same fields.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "settings/settings.h"
#include "settings/settings_reader.h"
#include "settings/settings_writer.h"
#include "tests/support/design_window.h"

namespace {

// Fields that differ from every field of settings, so that a read-back which skips a key shows.
kovarine::Settings AllDifferent(const kovarine::Settings& s) {
  const auto other = [](std::int32_t value) { return static_cast<std::int32_t>(value ^ 1); };
  return kovarine::Settings{other(s.State),    other(s.Left),     other(s.Top),
                            other(s.Width),    other(s.Height),   other(s.PosMode),
                            other(s.AxisMode), other(s.AxisMins), !s.AxisOver,
                            other(s.ViewMode), other(s.GrafType)};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kovarine::Settings parsed{};
  kovarine::RegDatInit(parsed, {1024, 768, kovarine::test::kDesignWindow});
  kovarine::ParseSettingsBytes(bytes, parsed);

  const std::string text = kovarine::FormatSettings(parsed);
  kovarine::Settings readBack = AllDifferent(parsed);
  kovarine::ParseSettingsBytes(text, readBack);
  if (!(readBack == parsed)) std::abort();
  return 0;
}

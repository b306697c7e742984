// Property: the conversion agrees with a slow reference built from the
// grammar (regular expressions and 128-bit arithmetic) on every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "common/errors.h"
#include "common/str_to_int.h"
#include "tests/fuzz/str_to_int_reference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::optional<std::int32_t> got = TryStrToInt(text);
  if (got != ReferenceStrToInt(text)) std::abort();
  try {
    if (StrToInt(text) != *got) std::abort();
  } catch (const ConversionError& e) {
    if (got || e.Text() != text) std::abort();
  }
  return 0;
}

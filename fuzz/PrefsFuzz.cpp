// The store file parser: any text is either refused with a reason or read into entries that
// write back and read again to the same entries.

#include "platform/prefs/internal/PrefsFormat.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quillon;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PrefsEntries entries;
    if (PrefsFormat::Parse(text, entries)) {
        if (!entries.empty()) {
            std::abort(); // a refused file leaves the entries untouched
        }
        return 0;
    }
    // Compared as text: a NaN entry never equals itself.
    const std::string written = PrefsFormat::Serialize(entries);
    PrefsEntries again;
    if (PrefsFormat::Parse(written, again) || PrefsFormat::Serialize(again) != written) {
        std::abort();
    }
    return 0;
}

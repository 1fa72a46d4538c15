// Fuzzes the profile-string ini reader and writer with arbitrary file bytes.
#include "platform/os/profile_ini.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The first line names the section and key looked up in the rest, like "Anim=Speed".
    const std::size_t lf = text.find('\n');
    const std::string_view head = text.substr(0, lf == std::string_view::npos ? 0 : lf);
    const std::string_view body = text.substr(head.size());
    const std::size_t eq = head.find('=');
    const std::string_view section = head.substr(0, eq);
    const std::string_view key = eq == std::string_view::npos ? "K" : head.substr(eq + 1);

    const std::string value = os::read_profile_text(body, section, key);
    if (value.size() > os::PROFILE_VALUE_MAX * 3) {
        std::abort(); // at most 511 characters of up to 3 UTF-8 bytes each
    }
    const std::string written = os::write_profile_text(body, section, key, "42");
    // When section and key are plain names, the value just written reads back.
    const bool plain = !section.empty() && !key.empty() &&
                       section.find_first_of("[]\r\n\t =;\"'") == std::string_view::npos &&
                       key.find_first_of("[]\r\n\t =;\"'") == std::string_view::npos;
    if (plain && os::read_profile_text(written, section, key) != "42") {
        std::abort();
    }
    return 0;
}

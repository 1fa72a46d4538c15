// CRC-32 file fingerprints: the IEEE 802.3 polynomial, reflected, initial value and final XOR all
// ones (the zip/PNG CRC).
#pragma once

#include <filesystem>
#include <string>

namespace shell {

// The CRC-32 of a whole file as eight lower-case hexadecimal digits; "" when it cannot be read
// (a missing file or a folder), which matches no known fingerprint.
std::string file_fingerprint(const std::filesystem::path& path);

} // namespace shell

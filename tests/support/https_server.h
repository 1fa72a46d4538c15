// A real HTTPS server on 127.0.0.1 for the download tests (tests/support/https_server.py), with
// a certificate signed by a test authority made here with openssl, and the zip archives the
// tests serve, laid out byte by byte as the zip format describes.
#pragma once

#include "support/test_env.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace testenv {

class HttpsServer {
public:
    HttpsServer();
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    bool running() const { return m_pid > 0 && m_port > 0; }
    // "https://127.0.0.1:<port>/" + path.
    std::string address(const std::string& path) const;
    // The same file under the host name "localhost" (another host to the program).
    std::string other_host_address(const std::string& path) const;
    // The test authority's certificate, for the program's trusted authority setting.
    const std::filesystem::path& authority_file() const { return m_authority; }
    // Puts a file where the server serves it.
    void serve(const std::string& path, const std::string& bytes) const;

private:
    TempDir m_dir;
    std::filesystem::path m_authority;
    pid_t m_pid = -1;
    int m_port = 0;
};

// One member of a hand-laid zip archive: a file, a folder (name ending in "/", mode 040755) or a
// link (mode 0120777, bytes = its target); stored without compression.
struct ZipMember {
    std::string name;
    std::string bytes;
    unsigned mode = 0100644;
};

// The bytes of a zip archive holding `members` in order (local headers, central directory, end
// record), made by Unix so the mode sits in the external attributes' high half; names beyond
// ASCII carry the UTF-8 flag.
std::string zip_bytes(const std::vector<ZipMember>& members);

} // namespace testenv

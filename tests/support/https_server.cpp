// The HTTPS test server and the hand-laid zip archives.
#include "support/https_server.h"

#include <algorithm>

#include <zlib.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace testenv {

namespace {

bool run(const std::string& command)
{
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string quoted(const std::filesystem::path& path)
{
    return "'" + path.string() + "'";
}

void put16(std::string& out, unsigned value)
{
    out += char(value & 0xFF);
    out += char((value >> 8) & 0xFF);
}

void put32(std::string& out, unsigned long value)
{
    put16(out, unsigned(value & 0xFFFF));
    put16(out, unsigned((value >> 16) & 0xFFFF));
}

} // namespace

HttpsServer::HttpsServer()
{
    const std::filesystem::path& d = m_dir.path();
    m_authority = d / "authority.pem";
    std::filesystem::create_directories(d / "www");
    write_bytes(d / "server.ext",
                "subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
    const std::string ec = " -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
    if (!run("openssl req -x509" + ec + " -keyout " + quoted(d / "authority.key") + " -out " +
             quoted(m_authority) + " -days 2 -subj '/CN=ZOQ test authority'") ||
        !run("openssl req" + ec + " -keyout " + quoted(d / "server.key") + " -out " +
             quoted(d / "server.csr") + " -subj '/CN=127.0.0.1'") ||
        !run("openssl x509 -req -in " + quoted(d / "server.csr") + " -CA " + quoted(m_authority) +
             " -CAkey " + quoted(d / "authority.key") + " -CAcreateserial -out " +
             quoted(d / "server.pem") + " -days 2 -extfile " + quoted(d / "server.ext")))
        return;
    int out[2];
    if (pipe(out) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const std::string script = (source_dir() / "tests/support/https_server.py").string();
    const std::string www = (d / "www").string();
    const std::string certificate = (d / "server.pem").string();
    const std::string key = (d / "server.key").string();
    char* argv[] = {const_cast<char*>("python3"),   const_cast<char*>(script.c_str()),
                    const_cast<char*>(www.c_str()), const_cast<char*>(certificate.c_str()),
                    const_cast<char*>(key.c_str()), nullptr};
    if (posix_spawnp(&m_pid, "python3", &actions, nullptr, argv, environ) != 0)
        m_pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (std::FILE* reader = fdopen(out[0], "r")) {
        if (std::fscanf(reader, "%d", &m_port) != 1)
            m_port = 0;
        std::fclose(reader);
    } else {
        close(out[0]);
    }
}

HttpsServer::~HttpsServer()
{
    if (m_pid > 0) {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
}

std::string HttpsServer::address(const std::string& path) const
{
    return "https://127.0.0.1:" + std::to_string(m_port) + "/" + path;
}

std::string HttpsServer::other_host_address(const std::string& path) const
{
    return "https://localhost:" + std::to_string(m_port) + "/" + path;
}

void HttpsServer::serve(const std::string& path, const std::string& bytes) const
{
    write_bytes(m_dir.path() / "www" / path, bytes);
}

std::string zip_bytes(const std::vector<ZipMember>& members)
{
    constexpr unsigned version = 20;
    constexpr unsigned made_by_unix = (3u << 8) | version;
    constexpr unsigned dos_date = (0u << 9) | (1u << 5) | 1u; // 1980-01-01
    std::string out;
    std::string central;
    for (const ZipMember& m : members) {
        const unsigned long crc =
            crc32(0L, reinterpret_cast<const Bytef*>(m.bytes.data()), uInt(m.bytes.size()));
        const unsigned long offset = out.size();
        put32(out, 0x04034b50);
        put16(out, version);
        // Names beyond ASCII are UTF-8 and say so (bit 11), as today's zip tools write them.
        const bool utf8 = std::any_of(m.name.begin(), m.name.end(),
                                      [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        const unsigned flags = utf8 ? 0x0800u : 0u;
        put16(out, flags);
        put16(out, 0); // stored
        put16(out, 0); // time
        put16(out, dos_date);
        put32(out, crc);
        put32(out, m.bytes.size());
        put32(out, m.bytes.size());
        put16(out, unsigned(m.name.size()));
        put16(out, 0); // extra field
        out += m.name;
        out += m.bytes;
        put32(central, 0x02014b50);
        put16(central, made_by_unix);
        put16(central, version);
        put16(central, flags);
        put16(central, 0);
        put16(central, 0);
        put16(central, dos_date);
        put32(central, crc);
        put32(central, m.bytes.size());
        put32(central, m.bytes.size());
        put16(central, unsigned(m.name.size()));
        put16(central, 0); // extra
        put16(central, 0); // comment
        put16(central, 0); // disk
        put16(central, 0); // internal attributes
        put32(central, static_cast<unsigned long>(m.mode) << 16);
        put32(central, offset);
        central += m.name;
    }
    const unsigned long central_offset = out.size();
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, unsigned(members.size()));
    put16(out, unsigned(members.size()));
    put32(out, central.size());
    put32(out, central_offset);
    put16(out, 0);
    return out;
}

} // namespace testenv

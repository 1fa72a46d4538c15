// Stand-in programs for tests.
#include "support/stand_ins.h"

#include "support/eventually.h"

#include <cstdlib>
#include <sys/stat.h>

namespace testenv {

void write_script(const std::filesystem::path& file, const std::string& body)
{
    write_bytes(file, "#!/bin/sh\n" + body);
    ::chmod(file.c_str(), 0755);
}

void write_recording_emulator(const std::filesystem::path& file,
                              const std::filesystem::path& record)
{
    const std::string temporary = record.string() + ".tmp";
    write_script(file, "printf '%s\\n' \"$@\" > '" + temporary + "'\npwd >> '" + temporary +
                           "'\nmv '" + temporary + "' '" + record.string() + "'\n");
}

std::string wait_for_file(const std::filesystem::path& file)
{
    return eventually([&] { return std::filesystem::exists(file); }) ? read_bytes(file) : "";
}

StandInPath::StandInPath()
{
    const char* old = std::getenv("PATH");
    m_old = old ? old : "";
    ::setenv("PATH", (m_dir.path().string() + ":" + m_old).c_str(), 1);
}

StandInPath::~StandInPath()
{
    ::setenv("PATH", m_old.c_str(), 1);
}

void StandInPath::add_recorder(const std::string& name)
{
    write_script(m_dir / name, "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                                   (m_dir / "args.txt").string() + "'\n");
}

std::string StandInPath::recorded() const
{
    return read_bytes(m_dir / "args.txt");
}

} // namespace testenv

// Stand-in programs for tests that start outside programs: small shell scripts, and a folder of
// them put first on PATH (for names such as wine or xdg-open).
#pragma once

#include "support/test_env.h"

#include <filesystem>
#include <string>

namespace testenv {

// Writes an executable "#!/bin/sh" script with the given body.
void write_script(const std::filesystem::path& file, const std::string& body);

// Writes a stand-in emulator that records its arguments, one per line, then its working folder
// into `record`; the record appears whole once the run is complete.
void write_recording_emulator(const std::filesystem::path& file,
                              const std::filesystem::path& record);

// The bytes of a file that a program not waited for writes a little later; "" when it never
// appears.
std::string wait_for_file(const std::filesystem::path& file);

// A folder of stand-in programs first on PATH for the life of the object.
class StandInPath {
public:
    StandInPath();
    ~StandInPath();
    StandInPath(const StandInPath&) = delete;
    StandInPath& operator=(const StandInPath&) = delete;

    // Adds a stand-in `name` that writes its arguments, one per line, to the record file.
    void add_recorder(const std::string& name);
    // The arguments recorded by the last recorder run; "" when none ran.
    std::string recorded() const;
    const std::filesystem::path& path() const { return m_dir.path(); }

private:
    TempDir m_dir;
    std::string m_old;
};

} // namespace testenv

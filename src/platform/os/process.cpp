// Starting outside programs with posix_spawn, their pipes, and the desktop opener.
#include "platform/os/process.h"

#include <array>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace os {

namespace {

bool is_regular_file(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool is_executable_file(const std::string& path)
{
    return is_regular_file(path) && ::access(path.c_str(), X_OK) == 0;
}

bool ends_with_no_case(std::string_view text, std::string_view tail)
{
    if (text.size() < tail.size()) {
        return false;
    }
    const std::string_view end = text.substr(text.size() - tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(end[i])) != tail[i]) {
            return false;
        }
    }
    return true;
}

void close_fd(int& fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

// Sets up one standard stream of the child. `mine` receives the caller's end of a pipe.
bool prepare_stream(posix_spawn_file_actions_t& actions, StreamMode mode, int target, int& mine,
                    std::vector<int>& child_ends)
{
    if (mode == StreamMode::NUL) {
        const int flags = target == STDIN_FILENO ? O_RDONLY : O_WRONLY;
        return posix_spawn_file_actions_addopen(&actions, target, "/dev/null", flags, 0) == 0;
    }
    if (mode == StreamMode::INHERIT) {
        return true;
    }
    std::array<int, 2> fds{};
    // Close-on-exec, so that no other child inherits these ends; dup2 clears it on the target.
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) {
        return false;
    }
    const bool child_reads = target == STDIN_FILENO;
    mine = child_reads ? fds[1] : fds[0];
    child_ends.push_back(child_reads ? fds[0] : fds[1]);
    return posix_spawn_file_actions_adddup2(&actions, child_ends.back(), target) == 0;
}

pid_t spawn(const std::string& program, const std::vector<std::string>& argv,
            posix_spawn_file_actions_t& actions)
{
    std::vector<char*> args;
    for (const std::string& a : argv) {
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    // The child starts with default signal handling and mask, whatever the caller changed.
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigmask(&attr, &none);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = -1;
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, args.data(), environ);
    posix_spawnattr_destroy(&attr);
    return rc == 0 ? pid : -1;
}

} // namespace

std::string find_program(std::string_view name)
{
    if (name.empty()) {
        return "";
    }
    if (name.find('/') != std::string_view::npos) {
        std::error_code ec;
        const std::string path = fs::absolute(fs::path(name), ec).string();
        if (ec) {
            return "";
        }
        // Files copied or unzipped from Windows have no execute bit; wine does not need one.
        const bool windows = is_regular_file(path) && start_kind(path) != StartKind::NATIVE;
        return windows || is_executable_file(path) ? path : std::string();
    }
    const char* path_env = std::getenv("PATH");
    const std::string dirs = path_env ? path_env : "/usr/local/bin:/usr/bin:/bin";
    std::size_t pos = 0;
    while (pos <= dirs.size()) {
        const std::size_t colon = std::min(dirs.find(':', pos), dirs.size());
        const std::string dir = dirs.substr(pos, colon - pos);
        pos = colon + 1;
        // An empty PATH entry would mean the current folder; it is not searched.
        if (!dir.empty() && is_executable_file(dir + "/" + std::string(name))) {
            return dir + "/" + std::string(name);
        }
    }
    return "";
}

namespace {

// The first two bytes of the file; "" when it cannot be read.
std::string file_head(const fs::path& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return "";
    }
    std::array<char, 2> head{};
    const bool read = ::read(fd, head.data(), 2) == 2;
    ::close(fd);
    return read ? std::string(head.data(), 2) : std::string();
}

} // namespace

bool is_batch_file(const fs::path& file)
{
    const std::string name = file.filename().string();
    return ends_with_no_case(name, ".bat") || ends_with_no_case(name, ".cmd");
}

StartKind start_kind(const fs::path& file)
{
    const std::string head = file_head(file);
    if (head == "MZ") {
        return StartKind::WINE;
    }
    // A ".bat" that starts with "#!" was written for this system.
    return is_batch_file(file) && head != "#!" ? StartKind::WINE_CMD : StartKind::NATIVE;
}

std::string start_refusal(std::string_view name)
{
    const std::string program = find_program(name);
    if (!program.empty()) {
        if (start_kind(program) == StartKind::NATIVE || !find_program("wine").empty()) {
            return "";
        }
        return "it is a Windows program and wine is not installed";
    }
    const fs::path file(name);
    std::error_code ec;
    if (name.find('/') == std::string_view::npos || !fs::exists(file, ec)) {
        return "the file is missing";
    }
    return is_regular_file(file.string()) ? "the file is not executable" : "it is not a file";
}

std::unique_ptr<Process> Process::start(const StartOptions& options)
{
    if (options.argv.empty()) {
        return nullptr;
    }
    std::vector<std::string> argv = options.argv;
    std::string program = find_program(argv[0]);
    if (program.empty()) {
        return nullptr;
    }
    argv[0] = program;
    const StartKind kind = start_kind(program);
    if (kind != StartKind::NATIVE) {
        program = find_program("wine");
        if (program.empty()) {
            return nullptr;
        }
        argv.insert(argv.begin(), program);
        if (kind == StartKind::WINE_CMD) {
            argv.insert(argv.begin() + 1, {"cmd", "/c"});
        }
    }
    std::unique_ptr<Process> p(new Process());
    std::vector<int> child_ends;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    bool ok = prepare_stream(actions, options.in, STDIN_FILENO, p->m_in, child_ends) &&
              prepare_stream(actions, options.out, STDOUT_FILENO, p->m_out, child_ends) &&
              prepare_stream(actions, options.err, STDERR_FILENO, p->m_err, child_ends);
    if (ok && !options.folder.empty()) {
        ok = posix_spawn_file_actions_addchdir_np(&actions, options.folder.c_str()) == 0;
    }
    p->m_pid = ok ? spawn(program, argv, actions) : -1;
    posix_spawn_file_actions_destroy(&actions);
    for (int fd : child_ends) {
        ::close(fd);
    }
    if (p->m_pid < 0) {
        p->m_ended = true; // nothing to reap; the destructor closes our pipe ends
        return nullptr;
    }
    return p;
}

Process::~Process()
{
    close_fd(m_in);
    close_fd(m_out);
    close_fd(m_err);
    if (m_pid > 0 && !m_ended && is_running()) {
        // Left running (started and forgotten): someone must still collect its end.
        std::thread([pid = m_pid] {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    }
}

void Process::remember_status(int status)
{
    m_ended = true;
    m_exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool Process::is_running()
{
    if (m_ended) {
        return false;
    }
    int status = 0;
    const pid_t rc = ::waitpid(m_pid, &status, WNOHANG);
    if (rc == m_pid) {
        remember_status(status);
    } else if (rc < 0 && errno != EINTR) {
        m_ended = true;
    }
    return !m_ended;
}

int Process::wait()
{
    while (!m_ended) {
        int status = 0;
        const pid_t rc = ::waitpid(m_pid, &status, 0);
        if (rc == m_pid) {
            remember_status(status);
        } else if (rc < 0 && errno != EINTR) {
            m_ended = true;
        }
    }
    return m_exit_status;
}

std::size_t Process::output_waiting()
{
    if (m_out < 0) {
        return 0;
    }
    int in_pipe = 0;
    if (::ioctl(m_out, FIONREAD, &in_pipe) != 0 || in_pipe < 0) {
        in_pipe = 0;
    }
    return m_buffer.size() - m_taken + static_cast<std::size_t>(in_pipe);
}

bool Process::wait_for_output(int timeout_ms)
{
    if (m_out < 0) {
        return false;
    }
    if (m_taken < m_buffer.size()) {
        return true;
    }
    pollfd p{m_out, POLLIN, 0};
    int ready = -1;
    do {
        ready = ::poll(&p, 1, timeout_ms);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

bool Process::read_output(char& byte)
{
    if (m_taken == m_buffer.size()) {
        if (m_out < 0) {
            return false;
        }
        std::array<char, 4096> chunk{};
        ssize_t n = -1;
        do {
            n = ::read(m_out, chunk.data(), chunk.size());
        } while (n < 0 && errno == EINTR);
        if (n <= 0) {
            return false;
        }
        m_buffer.assign(chunk.data(), static_cast<std::size_t>(n));
        m_taken = 0;
    }
    byte = m_buffer[m_taken++];
    return true;
}

bool may_open_in_desktop(std::string_view target)
{
    std::string head(target.substr(0, 8));
    for (char& c : head) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    if (head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0) {
        return true;
    }
    std::error_code ec;
    return !target.empty() &&
           fs::symlink_status(fs::path(target), ec).type() == fs::file_type::directory;
}

std::unique_ptr<Process> open_in_desktop(std::string_view target)
{
    if (!may_open_in_desktop(target)) {
        return nullptr;
    }
    std::string argument(target);
    std::error_code ec;
    if (fs::is_directory(fs::path(target), ec)) {
        // Absolute, so that a folder named like an option is never read as one.
        argument = fs::absolute(fs::path(target), ec).string();
    }
    return Process::start({{"xdg-open", argument}, {}});
}

} // namespace os

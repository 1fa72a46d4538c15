// SIGTERM and SIGINT through a pipe to a watching thread: the handler itself only records the
// signal and writes one byte, which is all a signal handler may safely do.
#include "platform/os/end_signals.h"

#include "platform/os/own_time.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace os {

namespace {

constexpr int CAUGHT[] = {SIGTERM, SIGINT};
constexpr char SIGNALLED = 's';
constexpr char STOP = 'q';

// A signal handler reaches no object, so what it needs lives here.
std::atomic<int> g_write_end{-1};
std::atomic<int> g_received{0};
struct sigaction g_previous[2];

void on_end_signal(int signal)
{
    int none = 0;
    if (!g_received.compare_exchange_strong(none, signal))
        ::_exit(EndSignals::end_code(signal)); // asked twice: no more waiting
    const int saved = errno;
    const char byte = SIGNALLED;
    [[maybe_unused]] const auto written = ::write(g_write_end.load(), &byte, 1);
    errno = saved;
}

// Reads one byte, waiting at most `timeout_ms` (negative: without limit); 0 on time-out.
char read_byte(int fd, int timeout_ms)
{
    pollfd p{fd, POLLIN, 0};
    int ready = 0;
    do {
        ready = ::poll(&p, 1, timeout_ms);
    } while (ready < 0 && errno == EINTR);
    char byte = 0;
    if (ready > 0 && ::read(fd, &byte, 1) != 1)
        return STOP;
    return byte;
}

} // namespace

EndSignals::EndSignals(std::function<void(int)> on_signal, int grace_ms)
    : m_on_signal(std::move(on_signal))
{
    if (g_write_end.load() >= 0 || ::pipe2(m_pipe, O_CLOEXEC) != 0)
        return;
    g_received = 0;
    g_write_end = m_pipe[1];
    m_thread = std::thread([this, grace_ms] { watch(grace_ms); });
    struct sigaction action {};
    action.sa_handler = on_end_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i)
        ::sigaction(CAUGHT[i], &action, &g_previous[i]);
    m_installed = true;
}

EndSignals::~EndSignals()
{
    if (!m_installed)
        return;
    for (int i = 0; i < 2; ++i)
        ::sigaction(CAUGHT[i], &g_previous[i], nullptr);
    ending();
    m_thread.join();
    g_write_end = -1;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

int EndSignals::received() const
{
    return m_installed ? g_received.load() : 0;
}

void EndSignals::ending()
{
    if (!m_installed)
        return;
    const char byte = STOP;
    [[maybe_unused]] const auto written = ::write(m_pipe[1], &byte, 1);
}

void EndSignals::watch(int grace_ms)
{
    if (read_byte(m_pipe[0], -1) != SIGNALLED)
        return;
    const int signal = g_received.load();
    if (m_on_signal)
        m_on_signal(signal);
    // The program ends through its own exit sequence, which stops this thread; a program held
    // up (a modal box waiting for an answer nobody will give) is ended here. The grace is the
    // program's own time: on a busy machine its way to the end waits for a processor too.
    const OwnTimeBound grace{std::chrono::milliseconds(grace_ms)};
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(grace.next_check() -
                                                                       OwnTimeBound::Clock::now());
        if (read_byte(m_pipe[0], int(std::max<std::int64_t>(left.count(), 0))) != 0)
            return;
        if (grace.passed())
            ::_exit(end_code(signal));
    }
}

} // namespace os

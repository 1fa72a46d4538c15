// A process-wide state (a layer's, the shell's): one object, made with its holder and made afresh
// where it lies at each reset, so a member added later is never left behind and a reference taken
// before a reset still finds it. A holder kept in a function's static is made at its first use (a
// static initialiser elsewhere may already ask for it), and goes at exit when it went before.
#pragma once

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <type_traits>

namespace os {

template <class T> class ProcessState {
public:
    using Make = T (*)();

    // `make` gives the start values where T's own constructor does not.
    explicit ProcessState(Make make = nullptr) : m_make(make) { this->make(); }
    ~ProcessState()
    {
        if (m_made.load())
            std::destroy_at(object());
    }
    ProcessState(const ProcessState&) = delete;
    ProcessState& operator=(const ProcessState&) = delete;

    // The state; made again here after a reset that could not make it, throwing what its
    // constructor throws.
    T& get()
    {
        if (!m_made.load(std::memory_order_acquire)) {
            const std::lock_guard lock(m_mutex);
            if (!m_made.load(std::memory_order_relaxed))
                make();
        }
        return *object();
    }

    // Back to the start values; whoever resets first ends every thread that may use the state.
    // Returns false when the constructor threw: no half-made object is left, and the next get()
    // makes the state again, as at the first use.
    bool reset()
    {
        const std::lock_guard lock(m_mutex);
        // Marked gone only once destroyed: a destructor may still ask for its own state.
        if (m_made.load(std::memory_order_relaxed)) {
            std::destroy_at(object());
            m_made.store(false, std::memory_order_release);
        }
        try {
            make();
        } catch (...) {
            return false;
        }
        return true;
    }

private:
    void make()
    {
        construct();
        m_made.store(true, std::memory_order_release);
    }
    void construct()
    {
        if constexpr (std::is_default_constructible_v<T>) {
            if (!m_make) {
                ::new (static_cast<void*>(m_storage)) T();
                return;
            }
        }
        ::new (static_cast<void*>(m_storage)) T(m_make());
    }
    T* object() { return std::launder(reinterpret_cast<T*>(m_storage)); }

    Make m_make;
    std::mutex m_mutex;
    std::atomic<bool> m_made{false};
    alignas(T) std::byte m_storage[sizeof(T)];
};

} // namespace os

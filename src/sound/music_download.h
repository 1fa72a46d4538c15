// Fetching the music list and song archives over HTTPS only: the peer's certificate and host name
// are verified, redirects are followed by hand to https addresses of the allowed host only, and
// every transfer has a size cap, a time limit, a stall limit and a cancel flag.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace sound {

struct FetchOptions {
    // The trusted authority file (PEM); empty = the system's authorities.
    std::string authority_file;
    // The only host the transfer (and its redirects) may reach; empty = the first address's.
    std::string allowed_host;
    std::int64_t max_bytes = 1 << 20;
    long time_limit_s = 60;
    // A transfer that moves fewer than one byte a second for this long is given up.
    long stall_limit_s = 20;
    long connect_limit_s = 15;
    // Polled while the transfer runs; set = the transfer ends as cancelled.
    const std::atomic<bool>* cancel = nullptr;
    // Bytes received so far, and the size the server announced (0 = unknown), for a progress bar.
    std::atomic<std::int64_t>* received = nullptr;
    std::atomic<std::int64_t>* announced = nullptr;
};

enum class FetchStatus { OK, CANCELLED, FAILED };

struct FetchResult {
    FetchStatus status = FetchStatus::FAILED;
    std::string error; // why it failed, in English (the server's or the network's words)
};

// Receives the body in pieces; returning false ends the transfer as failed. `restart` is called
// before a redirect's body, so what a redirecting answer sent is dropped.
struct FetchSink {
    std::function<bool(std::string_view bytes)> write;
    std::function<bool()> restart;
};

// The host of an https address ("" when it is not one).
std::string https_host(const std::string& address);

// Fetches `address` into `sink`.
FetchResult fetch(const std::string& address, const FetchOptions& options, const FetchSink& sink);

// Fetches `address` into `out` (emptied first).
FetchResult fetch_to_string(const std::string& address, const FetchOptions& options,
                            std::string& out);

} // namespace sound

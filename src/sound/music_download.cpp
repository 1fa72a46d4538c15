// libcurl transfers for the music database.
#include "sound/music_download.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace sound {

namespace {

constexpr int MAX_REDIRECTS = 5;

struct Transfer {
    const FetchOptions* options = nullptr;
    const FetchSink* sink = nullptr;
    std::int64_t received = 0;
    bool sink_refused = false;
    bool too_big = false;
};

void init_curl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    t->received += std::int64_t(bytes);
    if (t->received > t->options->max_bytes) {
        t->too_big = true;
        return 0;
    }
    if (t->options->received)
        *t->options->received = t->received;
    if (t->sink->write && !t->sink->write(std::string_view(data, bytes))) {
        t->sink_refused = true;
        return 0;
    }
    return bytes;
}

int on_progress(void* user, curl_off_t total, curl_off_t, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    if (t->options->announced && total > 0)
        *t->options->announced = std::int64_t(total);
    return t->options->cancel && t->options->cancel->load() ? 1 : 0;
}

using Easy = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;

void set_options(CURL* curl, const std::string& address, Transfer& transfer)
{
    const FetchOptions& o = *transfer.options;
    curl_easy_setopt(curl, CURLOPT_URL, address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!o.authority_file.empty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, o.authority_file.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 0L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(o.max_bytes));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, o.time_limit_s);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, o.connect_limit_s);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, o.stall_limit_s);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "ZOQ");
}

FetchResult failed(std::string error)
{
    return {FetchStatus::FAILED, std::move(error)};
}

} // namespace

std::string https_host(const std::string& address)
{
    init_curl();
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) != CURLUE_OK)
        return "";
    char* scheme = nullptr;
    char* host = nullptr;
    std::string result;
    if (curl_url_get(url.get(), CURLUPART_SCHEME, &scheme, 0) == CURLUE_OK &&
        std::string_view(scheme) == "https" &&
        curl_url_get(url.get(), CURLUPART_HOST, &host, 0) == CURLUE_OK)
        result = host;
    // Host names are compared without case.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    curl_free(scheme);
    curl_free(host);
    return result;
}

FetchResult fetch(const std::string& address, const FetchOptions& options, const FetchSink& sink)
{
    init_curl();
    const std::string host =
        options.allowed_host.empty() ? https_host(address) : options.allowed_host;
    std::string current = address;
    for (int hop = 0; hop <= MAX_REDIRECTS; ++hop) {
        const std::string current_host = https_host(current);
        if (current_host.empty())
            return failed("not an https address: " + current);
        if (current_host != host)
            return failed("the address leaves the list's host: " + current);
        if (hop > 0 && sink.restart && !sink.restart())
            return failed("cannot start the file again");
        Easy curl(curl_easy_init(), curl_easy_cleanup);
        if (!curl)
            return failed("cannot start a transfer");
        Transfer transfer;
        transfer.options = &options;
        transfer.sink = &sink;
        char error[CURL_ERROR_SIZE] = {};
        curl_easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
        set_options(curl.get(), current, transfer);
        const CURLcode code = curl_easy_perform(curl.get());
        if (code == CURLE_ABORTED_BY_CALLBACK)
            return {FetchStatus::CANCELLED, "cancelled"};
        if (transfer.too_big || code == CURLE_FILESIZE_EXCEEDED)
            return failed("the file is larger than expected");
        if (transfer.sink_refused)
            return failed("cannot write the file");
        if (code != CURLE_OK)
            return failed(error[0] != 0 ? error : curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status >= 300 && status < 400) {
            char* next = nullptr;
            curl_easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &next);
            if (next == nullptr)
                return failed("the server answered " + std::to_string(status));
            current = next;
            continue;
        }
        if (status != 200)
            return failed("the server answered " + std::to_string(status));
        return {FetchStatus::OK, ""};
    }
    return failed("too many redirects");
}

FetchResult fetch_to_string(const std::string& address, const FetchOptions& options,
                            std::string& out)
{
    out.clear();
    FetchSink sink;
    sink.write = [&](std::string_view bytes) {
        out.append(bytes);
        return true;
    };
    sink.restart = [&] {
        out.clear();
        return true;
    };
    return fetch(address, options, sink);
}

} // namespace sound

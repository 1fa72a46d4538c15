// Downloads from a real HTTPS server on 127.0.0.1 whose certificate comes from a test authority:
// the list and a song fetched with their progress, and every way a transfer must fail: an
// authority not trusted, plain http, another host, a failing, stalling or oversized answer, a
// cancel. A fetched song is unpacked in place and leaves no temporary file.
#include "sound/music_archive.h"
#include "sound/music_download.h"
#include "support/https_server.h"
#include "support/test_env.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

class Download : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = new testenv::HttpsServer(); }
    static void TearDownTestSuite()
    {
        delete server;
        server = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(server->running()); }

    sound::FetchOptions options()
    {
        sound::FetchOptions o;
        o.authority_file = server->authority_file().string();
        o.time_limit_s = 30;
        o.stall_limit_s = 30;
        o.cancel = &cancel;
        o.received = &received;
        o.announced = &announced;
        return o;
    }
    static sound::FetchResult get(const std::string& address, std::string& body,
                                  const sound::FetchOptions& o)
    {
        return sound::fetch_to_string(address, o, body);
    }

    static testenv::HttpsServer* server;
    std::atomic<bool> cancel{false};
    std::atomic<std::int64_t> received{0};
    std::atomic<std::int64_t> announced{0};
};

testenv::HttpsServer* Download::server = nullptr;

const std::string LIST = "ZOQ music list 1\r\nmarch\thttps://127.0.0.1/march.zip\t100\r\n";

TEST_F(Download, FetchesAFileAndCountsItsBytes)
{
    server->serve("list.txt", LIST);
    std::string body;
    const sound::FetchResult result = get(server->address("list.txt"), body, options());
    EXPECT_EQ(result.status, sound::FetchStatus::OK) << result.error;
    EXPECT_EQ(body, LIST);
    EXPECT_EQ(received, std::int64_t(LIST.size()));
    EXPECT_EQ(announced, std::int64_t(LIST.size()));
    EXPECT_EQ(sound::https_host(server->address("list.txt")), "127.0.0.1");
    EXPECT_EQ(sound::https_host("https://Music.Example.ORG:8443/a.zip"), "music.example.org");
    EXPECT_EQ(sound::https_host("http://music.example.org/a.zip"), "");
}

TEST_F(Download, FollowsARedirectOnTheSameHostOnly)
{
    server->serve("list.txt", LIST);
    std::string body;
    const std::string same = server->address("redirect?to=" + server->address("list.txt"));
    sound::FetchResult result = get(same, body, options());
    EXPECT_EQ(result.status, sound::FetchStatus::OK) << result.error;
    EXPECT_EQ(body, LIST);
    const std::string other =
        server->address("redirect?to=" + server->other_host_address("list.txt"));
    result = get(other, body, options());
    EXPECT_EQ(result.status, sound::FetchStatus::FAILED);
    EXPECT_NE(result.error.find("host"), std::string::npos) << result.error;
    const std::string plain = server->address("redirect?to=http://127.0.0.1/list.txt");
    EXPECT_EQ(get(plain, body, options()).status, sound::FetchStatus::FAILED);
}

TEST_F(Download, FailsWhereATransferMustFail)
{
    server->serve("big.zip", std::string(5000, 'z'));
    sound::FetchOptions untrusted = options();
    untrusted.authority_file.clear();
    sound::FetchOptions small = options();
    small.max_bytes = 4000;
    sound::FetchOptions other_host = options();
    other_host.allowed_host = "music.example.org";
    const struct {
        const char* why;
        std::string address;
        sound::FetchOptions o;
    } cases[] = {
        {"authority not trusted", server->address("big.zip"), untrusted},
        {"plain http", "http://127.0.0.1:1/big.zip", options()},
        {"no address", "big.zip", options()},
        {"server error", server->address("fail"), options()},
        {"missing file", server->address("none.zip"), options()},
        {"larger than allowed", server->address("big.zip"), small},
        {"not the list's host", server->address("big.zip"), other_host},
    };
    for (const auto& c : cases) {
        std::string body;
        const sound::FetchResult result = get(c.address, body, c.o);
        EXPECT_EQ(result.status, sound::FetchStatus::FAILED) << c.why;
        EXPECT_FALSE(result.error.empty()) << c.why;
    }
}

TEST_F(Download, AStalledTransferEndsAtItsLimit)
{
    sound::FetchOptions o = options();
    o.stall_limit_s = 1;
    std::string body;
    const sound::FetchResult result = get(server->address("stall"), body, o);
    EXPECT_EQ(result.status, sound::FetchStatus::FAILED);
    EXPECT_EQ(body, "0123456789");
}

TEST_F(Download, ACancelEndsTheTransfer)
{
    std::string body;
    sound::FetchResult result;
    std::thread transfer([&] { result = get(server->address("stall"), body, options()); });
    while (received < 10)
        std::this_thread::yield();
    cancel = true;
    transfer.join();
    EXPECT_EQ(result.status, sound::FetchStatus::CANCELLED);
}

TEST_F(Download, ASongIsFetchedUnpackedAndPutInPlace)
{
    const std::string zip =
        testenv::zip_bytes({{"night/", "", 040755}, {"night/night.cfg", "code 'night.code'\r\n"}});
    server->serve("night.zip", zip);
    testenv::TempDir dir;
    const fs::path database = dir / "GEMSDATABASE";
    const sound::MusicListEntry entry{"night", server->address("night.zip"),
                                      std::int64_t(zip.size())};
    sound::FetchOptions o = options();
    o.allowed_host = "127.0.0.1";
    EXPECT_EQ(sound::install_song(entry, database, o), "");
    EXPECT_EQ(received, std::int64_t(zip.size()));
    EXPECT_EQ(testenv::read_bytes(database / "night/night.cfg"), "code 'night.code'\r\n");
    std::vector<std::string> names;
    for (const auto& item : fs::directory_iterator(database))
        names.push_back(item.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"night"});
}

TEST_F(Download, AFailedOrCancelledSongLeavesNothing)
{
    testenv::TempDir dir;
    const fs::path database = dir / "GEMSDATABASE";
    const struct {
        const char* why;
        std::string address;
        std::int64_t size;
    } cases[] = {
        {"garbage", server->address("garbage"), 3000},
        {"bigger than listed", server->address("garbage"), 2000},
        {"server error", server->address("fail"), 100},
        {"cancelled", server->address("stall"), 100000},
    };
    for (const auto& c : cases) {
        cancel = std::string(c.why) == "cancelled";
        const sound::MusicListEntry entry{"song", c.address, c.size};
        EXPECT_NE(sound::install_song(entry, database, options()), "") << c.why;
        EXPECT_TRUE(fs::is_empty(database)) << c.why;
    }
}

} // namespace

// The hot-update manager against a file server on the loopback interface: a good pack is
// downloaded in ranges, verified and found before the shipped files; every kind of bad
// version file, bad pack and failed transfer ends in its one error code with nothing
// installed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UpdateTestSupport.h"
#include "engine/platform/Files.h"
#include "native/update/CurAssetsManager.h"

using native::update::CurAssetsManager;
using namespace updatetest;

namespace {

// Drives CurAssetsManager through a check and then an update, records the script events it sends
// and compares them with the files found afterwards. makeManager ties a manager to the shared
// events vector, checkUpdate or update starts the work, and waitEnd pumps frames until a terminal
// event is appended. An update gets going only after a check that ended in kNewVersion. What a1 to
// a3 hold depends on the event: a result or error code comes in a1, while onProgress carries
// percent, bytes so far and total bytes.
struct Event {
    std::string name;
    int64_t a1, a2, a3;
};

// onProgress and onUncompress are left out because more events follow them; counting them as an
// end would stop the wait in the middle of an update.
bool terminal(const Event& e) {
    return e.name == "onCheckUpdate" || e.name == "onError" || e.name == "onSuccess";
}

class HotUpdate : public UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        // The shipped copy of a file that the packs also carry. Reading it back tells which copy
        // wins: "shipped" means no update is in effect, "updated" means the installed pack is
        // searched first.
        writeFile(root / "res" / "config" / "item.json", "shipped");
    }

    std::shared_ptr<CurAssetsManager> makeManager(const std::string& url) {
        // Events of an earlier manager are dropped here, so indexes and counts in a test start
        // from zero for each manager.
        events.clear();
        auto m = CurAssetsManager::create("lanYuanUpdateDownLoad", url);
        m->setConnectionTimeout(3);
        // The handler writes into the fixture through this, so the fixture has to outlive the
        // manager. The tests keep their managers in local variables for that reason.
        m->registerScriptHandler([this](const std::string& e, int64_t a1, int64_t a2, int64_t a3) {
            events.push_back({e, a1, a2, a3});
        });
        return m;
    }

    // Runs until the next check or update has ended; false when it did not.
    bool waitEnd() {
        // Only events added after this point count. After a check has left onCheckUpdate at index
        // 0, a wait for the update starts at index 1 and does not take the old event for its end.
        // A terminal event sent before the call is therefore missed.
        size_t from = events.size();
        return pumpUntil([&] {
            for (size_t i = from; i < events.size(); ++i) {
                if (terminal(events[i])) return true;
            }
            return false;
        });
    }

    std::string shippedOrUpdated(const std::string& path) {
        std::string out;
        engine::files().readFile(path, out);
        return out;
    }

    std::vector<Event> named(const std::string& name) const {
        std::vector<Event> out;
        for (auto& e : events) {
            if (e.name == name) out.push_back(e);
        }
        return out;
    }

    std::vector<Event> events;
    FileServer server;
};

// The parameter says whether the server answers range requests; the same pack must install either
// way.
class HotUpdateRanges : public HotUpdate, public ::testing::WithParamInterface<bool> {};

TEST_P(HotUpdateRanges, GoodPackIsInstalledAndFoundBeforeTheShippedFiles) {
    const bool ranges = GetParam();
    // Noise hardly compresses, so the pack stays close to 600000 bytes. That lies between two
    // ranges (524288 bytes) and three (786432 bytes), which the count of three progress events
    // below relies on.
    const std::string big = noise(600000, 7);
    std::string versionText, pack;
    native::update::PackOptions options;
    // No pack name is set, so the builder derives it from the version: version 2 is served as
    // update_2.zip beside the version file.
    options.version = 2;
    options.minBaseVersion = 57;
    buildPack({{"config/item.json", "updated"}, {"art/big.bin", big}, {"界面/按钮.png", "png"}},
              options, versionText, pack);
    server.set("/update/version.ini", versionText);
    server.set("/update/update_2.zip", FileServer::Route{pack, 200, ranges});

    auto manager = makeManager(server.url("/update/version.ini"));
    EXPECT_EQ(manager->installedVersion(), 0);
    manager->checkUpdate();
    EXPECT_TRUE(events.empty()) << "events come between frames, never inside the call";
    ASSERT_TRUE(waitEnd());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "onCheckUpdate");
    EXPECT_EQ(events[0].a1, CurAssetsManager::kNewVersion);
    // The size is reported in KiB, rounded up: 600001 bytes give (600001 + 1023) / 1024 = 586,
    // although 585 full KiB fit in them.
    EXPECT_EQ(events[0].a2, static_cast<int64_t>((pack.size() + 1023) / 1024));
    EXPECT_EQ(shippedOrUpdated("res/config/item.json"), "shipped");

    // Drops onCheckUpdate, so that what follows sees the events of the update alone.
    events.clear();
    manager->update();
    ASSERT_TRUE(waitEnd());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().name, "onSuccess");

    auto progress = named("onProgress");
    // Without ranges the whole pack arrives in one answer and gives a single event, which must
    // already be the 100 percent one.
    ASSERT_EQ(progress.size(), ranges ? 3u : 1u);  // 256 KiB ranges of a ~600 KB pack
    for (size_t i = 1; i < progress.size(); ++i) EXPECT_GT(progress[i].a1, progress[i - 1].a1);
    EXPECT_EQ(progress.back().a1, 100);
    EXPECT_EQ(progress.back().a2, static_cast<int64_t>(pack.size()));
    EXPECT_EQ(progress.back().a3, static_cast<int64_t>(pack.size()));
    auto unpacked = named("onUncompress");
    // One event per file in the pack; the last carries 100 percent and the file total.
    ASSERT_EQ(unpacked.size(), 3u);
    EXPECT_EQ(unpacked.back().a1, 100);
    EXPECT_EQ(unpacked.back().a3, 3);
    if (ranges) {
        // Request 0 was the version file, so request 1 is the first range of the pack. Both ends
        // are inclusive: 0-262143 is 262144 bytes.
        EXPECT_EQ(server.requests()[1].second, "0-262143");
    }

    // The pack entry is config/item.json, without the res/ folder, yet it has to win over
    // res/config/item.json. The other two files have no shipped copy and are found by their entry
    // names.
    EXPECT_EQ(shippedOrUpdated("res/config/item.json"), "updated");
    EXPECT_EQ(shippedOrUpdated("art/big.bin"), big);
    EXPECT_EQ(shippedOrUpdated("界面/按钮.png"), "png");
    EXPECT_EQ(manager->installedVersion(), 2);

    // The next start finds the version in place.
    events.clear();
    // A new manager with the same name stands in for a restart: it has to learn version 2 from
    // disk, as it shares no object with the first one.
    auto next = makeManager(server.url("/update/version.ini"));
    next->checkUpdate();
    ASSERT_TRUE(waitEnd());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "onCheckUpdate");
    EXPECT_EQ(events[0].a1, CurAssetsManager::kNoUpdate);
    EXPECT_EQ(shippedOrUpdated("res/config/item.json"), "updated");
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutRanges, HotUpdateRanges, ::testing::Bool());

TEST_F(HotUpdate, CheckTellsCurrentAndTooOldAndUpdateNeedsAFoundVersion) {
    struct Case {
        int version, base;
        int64_t result;
    };
    // Nothing is installed, so version 0 is not newer than the current one. The base limit is
    // inclusive: 240 is more than 239 and refused, 239 itself is accepted.
    for (Case c : {Case{0, 57, CurAssetsManager::kNoUpdate},
                   Case{3, 240, CurAssetsManager::kTooOld},  // this base package is 239
                   Case{3, 239, CurAssetsManager::kNewVersion}}) {
        // Packs both numbers into one for the trace: version 3 with base 240 shows as 3240.
        SCOPED_TRACE(c.version * 1000 + c.base);
        std::string pack = craftZip(root / "scratch", {{"a.txt", "a"}});
        server.set("/v.ini", signedVersion(c.version, c.base, "p.zip", pack, {{"a.txt", "a"}}));
        auto manager = makeManager(server.url("/v.ini"));
        manager->checkUpdate();
        ASSERT_TRUE(waitEnd());
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].name, "onCheckUpdate");
        EXPECT_EQ(events[0].a1, c.result);
        if (c.result != CurAssetsManager::kNewVersion) {
            manager->update();
            // This error comes inside the call to update, unlike the events of a check. waitEnd
            // would start counting behind it and time out, so the vector is read directly.
            ASSERT_EQ(events.size(), 2u);
            EXPECT_EQ(events[1].name, "onError");
            EXPECT_EQ(events[1].a1, CurAssetsManager::kErrorNoNewVersion);
        }
    }
    // Neither the refused updates nor the check that found a version may have asked for the pack;
    // a check reads the version file alone.
    EXPECT_EQ(server.count("/p.zip"), 0);
    EXPECT_TRUE(installedFiles().empty());
}

TEST_F(HotUpdate, EveryFailureEndsInItsOneCodeWithNothingInstalled) {
    const fs::path scratch = root / "scratch";
    const std::string good = "good file";
    const std::string bulk = noise(4000, 3);
    std::string goodText, goodPack;
    native::update::PackOptions options;
    options.version = 5;
    options.packName = "p.zip";
    buildPack({{"a.txt", good}, {"config/item.json", bulk}}, options, goodText, goodPack);
    // A pack of crafted entries with a version file that lists `listed`.
    auto crafted = [&](const std::vector<Entry>& entries,
                       const std::vector<std::pair<std::string, std::string>>& listed) {
        // The version file is signed with the right key over the real bytes of the crafted pack.
        // Signature and pack digest hold, so a refusal has to come from looking at the entries.
        std::string pack = craftZip(scratch, entries);
        server.set("/p.zip", pack);
        server.set("/v.ini", signedVersion(5, 0, "p.zip", pack, listed));
    };

    struct Case {
        const char* name;
        std::function<void()> serve;
        int64_t code;
        // Most cases change what is served at this path; the first two change the address instead.
        std::string url = "/v.ini";
    };
    const std::vector<Case> cases = {
        {"unreachable version file", [] {}, CurAssetsManager::kErrorVersionFile, "unreachable"},
        {"version file missing", [] {}, CurAssetsManager::kErrorVersionFile, "/none.ini"},
        {"signed with another key",
         [&] {
             server.set("/p.zip", goodPack);
             // Signature and content agree with each other here, but the key is not the one the
             // build accepts.
             server.set("/v.ini",
                        signedVersion(5, 0, "p.zip", goodPack, {{"a.txt", good}}, otherKey()));
         },
         CurAssetsManager::kErrorVerify},
        {"changed after signing",
         [&] {
             std::string text = goodText;
             // The replacement has the same nine characters in length, so the text still parses as
             // a version file and just the signature is wrong.
             text.replace(text.find("version 5"), 9, "version 9");
             server.set("/p.zip", goodPack);
             server.set("/v.ini", text);
         },
         CurAssetsManager::kErrorVerify},
        {"unsigned",
         [&] {
             server.set("/p.zip", goodPack);
             server.set("/v.ini", goodText.substr(0, goodText.find("signature ")));
         },
         CurAssetsManager::kErrorVerify},
        {"pack missing", [&] { server.set("/v.ini", goodText); }, CurAssetsManager::kErrorDownload},
        {"connection dropped",
         [&] {
             server.set("/v.ini", goodText);
             // The last flag makes the server break off the transfer. That is reported as a
             // network error, while a 404 answer for the pack is a download error.
             server.set("/p.zip", FileServer::Route{goodPack, 200, true, true});
         },
         CurAssetsManager::kErrorNetwork},
        {"pack shorter than listed",
         [&] {
             server.set("/v.ini", goodText);
             server.set("/p.zip", goodPack.substr(0, goodPack.size() - 10));
         },
         CurAssetsManager::kErrorVerify},
        {"corrupt pack",
         [&] {
             std::string bad = goodPack;
             // XOR with a non-zero value is certain to change the byte and leaves the length
             // alone, so the size check passes and the digest has to catch it.
             bad[bad.size() / 2] = static_cast<char>(bad[bad.size() / 2] ^ 0x55);
             server.set("/v.ini", goodText);
             server.set("/p.zip", bad);
         },
         CurAssetsManager::kErrorVerify},
        {"entry escaping its folder",
         [&] {
             crafted({{"a.txt", good}, {"../escape.txt", "x"}}, {{"a.txt", good}});
         },
         CurAssetsManager::kErrorUncompress},
        {"absolute entry",
         [&] {
             crafted({{"a.txt", good}, {(root / "absolute.txt").string(), "x"}}, {{"a.txt", good}});
         },
         CurAssetsManager::kErrorUncompress},
        {"symbolic link",
         [&] {
             // The link target is stored as the entry's content and is listed with matching path,
             // size and digest. What sets the entry apart is its file mode.
             crafted({{"a.txt", good}, {"config/item.json", "/etc/passwd", S_IFLNK | 0777}},
                     {{"a.txt", good}, {"config/item.json", "/etc/passwd"}});
         },
         CurAssetsManager::kErrorUncompress},
        {"entry not listed",
         [&] {
             crafted({{"a.txt", good}, {"extra.txt", "x"}}, {{"a.txt", good}});
         },
         CurAssetsManager::kErrorUncompress},
        {"listed file missing from the pack",
         [&] {
             crafted({{"a.txt", good}}, {{"a.txt", good}, {"b.txt", "b"}});
         },
         CurAssetsManager::kErrorUncompress},
        {"entry larger than listed",
         [&] {
             // The entry holds 16 bytes where the version file lists 4.
             crafted({{"a.txt", good}, {"b.txt", "more than listed"}},
                     {{"a.txt", good}, {"b.txt", "more"}});
         },
         CurAssetsManager::kErrorVerify},
        {"entry differs from its digest",
         [&] {
             // Both texts are four bytes long, so the sizes agree and the digest alone differs.
             crafted({{"a.txt", good}, {"b.txt", "abcd"}}, {{"a.txt", good}, {"b.txt", "abce"}});
         },
         CurAssetsManager::kErrorVerify},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cases share one root and one server. Clearing the folder and setting both paths to 404
        // keeps a case from passing on leftovers; "pack missing" depends on it, since it sets the
        // version file alone.
        fs::remove_all(updateFolder());
        server.set("/v.ini", FileServer::Route{"", 404});
        server.set("/p.zip", FileServer::Route{"", 404});
        c.serve();
        // The server's count runs on through all cases, so a failed check is compared with the
        // count before it, not with zero.
        int packRequests = server.count("/p.zip");
        auto manager = makeManager(c.url == "unreachable" ? FileServer::unreachable("/v.ini")
                                                          : server.url(c.url));
        manager->checkUpdate();
        ASSERT_TRUE(waitEnd());
        // A case may fail in the check or in the update. The update is started only when the check
        // succeeded; otherwise the error is already the last event.
        if (events.back().name == "onCheckUpdate") {
            ASSERT_EQ(events.back().a1, CurAssetsManager::kNewVersion);
            manager->update();
            ASSERT_TRUE(waitEnd());
        } else {
            EXPECT_EQ(server.count("/p.zip"), packRequests) << "no pack without a good check";
        }
        EXPECT_EQ(events.back().name, "onError");
        EXPECT_EQ(events.back().a1, c.code);
        EXPECT_EQ(named("onError").size(), 1u);
        EXPECT_TRUE(named("onSuccess").empty());
        // Several packs contain a valid a.txt next to the bad entry. It must not stay behind
        // either: a pack is installed whole or not at all.
        EXPECT_EQ(installedFiles(), std::vector<std::string>{});
        EXPECT_EQ(manager->installedVersion(), 0);
        EXPECT_EQ(shippedOrUpdated("res/config/item.json"), "shipped");
        EXPECT_FALSE(fs::exists(root / "home" / "escape.txt"));
        EXPECT_FALSE(fs::exists(root / "absolute.txt"));
    }
}

}  // namespace

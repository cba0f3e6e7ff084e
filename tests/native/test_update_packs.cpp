// The resource-pack downloader: the unpack run over shipped and downloaded packs (every run
// ends with exactly one of its end codes, an empty one too), and the full-content download
// from a file server on the loopback interface, whose pack the next unpack run installs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UpdateTestSupport.h"
#include "engine/platform/Files.h"
#include "native/update/CResourceDownload.h"

using native::update::CResourceDownload;
using namespace updatetest;

namespace {

// Runs the CResourceDownload singleton through unpack and download runs, collects the events of
// each run and compares them with the files on disk. unpack and download clear the events, start
// the run, pump frames until the downloader is idle and then a few more to catch late events.
// Packs come from res/packs, or from .update/full in the update folder, where a download leaves
// them for the next unpack run. In an event, count and total are the files done and the files
// expected, and extra can name the pack concerned.
struct Event {
    std::string kind;
    int code, count, total;
    std::string extra;
};

class Packs : public UpdateFixture {
protected:
    void SetUp() override {
        UpdateFixture::SetUp();
        // The downloader outlives the fixture, and the handler captures this, so each test
        // registers its own handler in place of the one from the test before.
        downloader().registerScriptHandler([this](const std::string& kind, int code, int count,
                                                  int total, const std::string& extra) {
            events.push_back({kind, code, count, total, extra});
        });
    }

    static CResourceDownload& downloader() { return CResourceDownload::getInstance(); }

    // Runs an unpack to its end; the events it gave.
    std::vector<Event> unpack() {
        events.clear();
        downloader().startUncompress();
        EXPECT_TRUE(events.empty()) << "events come between frames, never inside the call";
        EXPECT_TRUE(pumpUntil([&] { return !downloader().isUncompressing(); }));
        frames(3);  // nothing more arrives
        return events;
    }

    std::vector<Event> download() {
        events.clear();
        downloader().startDownload();
        EXPECT_TRUE(pumpUntil([&] { return !downloader().isDownloading(); }));
        // The run counts as over once isDownloading turns false; the extra frames let a second end
        // event show up, which the size checks in the tests would then catch.
        frames(3);
        return events;
    }

    // The result of readFile is not passed on: a file that is not found gives an empty string,
    // which the download test uses to show that nothing is installed yet.
    std::string found(const std::string& path) {
        std::string out;
        engine::files().readFile(path, out);
        return out;
    }

    // Files of the shipped pack.
    const std::map<std::string, std::string> files = {
        {"config/item.json", "items"}, {"ui/a.png", noise(3000, 1)}, {"ui/b.png", "b"}};
    std::vector<Event> events;
};

// With no pack there is no file event to wait for, so a caller can rely on the end code alone;
// count and total are both zero.
TEST_F(Packs, AnUnpackRunWithNoPacksStillEndsWithDone) {
    auto got = unpack();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, "uncompress");
    EXPECT_EQ(got[0].code, CResourceDownload::kUnpackDone);
    EXPECT_EQ(got[0].count, 0);
    EXPECT_EQ(got[0].total, 0);
}

TEST_F(Packs, AShippedPackIsInstalledOnceAndCountsAsInPlaceAfterwards) {
    native::update::PackOptions options;
    options.packName = "base.zip";
    // The version file and the pack it names lie side by side in res/packs.
    options.versionFileName = "base.ini";
    std::string text, pack;
    buildPack(files, options, text, pack);
    writeFile(root / "res" / "packs" / "base.ini", text);
    writeFile(root / "res" / "packs" / "base.zip", pack);

    auto got = unpack();
    // Three file events, counted 1 to 3, and then the end event with the totals.
    ASSERT_EQ(got.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got[i].code, CResourceDownload::kUnpackedFile);
        EXPECT_EQ(got[i].count, i + 1);
        EXPECT_EQ(got[i].total, 3);
    }
    EXPECT_EQ(got[3].code, CResourceDownload::kUnpackDone);
    EXPECT_EQ(got[3].count, 3);
    EXPECT_EQ(got[3].total, 3);
    for (auto& [path, content] : files) EXPECT_EQ(found(path), content) << path;
    EXPECT_EQ(installedFiles().size(), 3u);

    // A later start does not unpack it again (a hot update may have replaced its files).
    writeFile(updateFolder() / "config" / "item.json", "hot-updated");
    got = unpack();
    // No file events this time, but the three files in place still count, so the end event reads 3
    // of 3 as after the first run.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].code, CResourceDownload::kUnpackDone);
    EXPECT_EQ(got[0].count, 3);
    EXPECT_EQ(got[0].total, 3);
    EXPECT_EQ(found("config/item.json"), "hot-updated");
}

TEST_F(Packs, ARefusedShippedPackEndsTheRunWithItsCodeAndInstallsNothing) {
    const fs::path packs = root / "res" / "packs";
    const fs::path scratch = root / "scratch";
    std::string goodText, goodPack;
    native::update::PackOptions options;
    options.packName = "p.zip";
    buildPack(files, options, goodText, goodPack);
    auto serve = [&](const std::string& text, const std::string& pack) {
        // Each case starts from an empty folder, so a pack of the case before cannot be picked up.
        // An empty pack text means that no pack file is written, which is how the missing pack is
        // made.
        fs::remove_all(packs);
        writeFile(packs / "p.ini", text);
        if (!pack.empty()) writeFile(packs / "p.zip", pack);
    };
    struct Case {
        // setUp lays out the pack folder and runs inside the loop, after the update folder has
        // been cleared.
        const char* name;
        std::function<void()> setUp;
        int code;
    };
    const std::vector<Case> cases = {
        {"signed with another key",
         [&] {
             // The range turns the map into the list of path and content pairs that signedVersion
             // takes. The listing is correct, so the foreign key is the one reason to refuse it.
             serve(signedVersion(1, 0, "p.zip", goodPack, {files.begin(), files.end()}, otherKey()),
                   goodPack);
         },
         CResourceDownload::kUnpackMismatch},
        {"corrupt pack",
         [&] {
             std::string bad = goodPack;
             // Changes one byte and keeps the length, so the version file stays valid and the pack
             // no longer fits its digest.
             bad[bad.size() / 2] = static_cast<char>(bad[bad.size() / 2] ^ 0x55);
             serve(goodText, bad);
         },
         CResourceDownload::kUnpackMismatch},
        {"entry escaping its folder",
         [&] {
             // The valid ui/b.png comes first and is the one file listed, so the run has a good
             // entry at hand when it meets the bad one. Signature and pack digest are correct.
             std::string pack = craftZip(scratch, {{"ui/b.png", "b"}, {"../../escape", "x"}});
             serve(signedVersion(1, 0, "p.zip", pack, {{"ui/b.png", "b"}}), pack);
         },
         CResourceDownload::kUnpackFailed},
        {"pack file missing", [&] { serve(goodText, ""); }, CResourceDownload::kUnpackFailed},
        {"needs a newer base package",
         [&] {
             // Base 240 is one above the base package version of 239, so a pack that is intact in
             // itself is refused.
             serve(signedVersion(1, 240, "p.zip", goodPack, {files.begin(), files.end()}),
                   goodPack);
         },
         CResourceDownload::kUnpackFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(updateFolder());
        c.setUp();
        auto got = unpack();
        ASSERT_FALSE(got.empty());
        int ends = 0;
        // The comparison adds 1 for each event that is not a file event. File events may come
        // before a failure, so the number of events is left open while the number of ends must be
        // one.
        for (auto& e : got) ends += e.code != CResourceDownload::kUnpackedFile;
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(got.back().code, c.code);
        EXPECT_EQ(installedFiles(), std::vector<std::string>{});
        // Where the ../../escape entry is looked for, outside the folder the pack unpacks into.
        EXPECT_FALSE(fs::exists(root / "escape"));
    }
}

TEST_F(Packs, TheFullContentIsDownloadedAndInstalledByTheNextUnpackRun) {
    FileServer server;
    std::string text, pack;
    native::update::PackOptions options;
    options.packName = "full_1.zip";
    buildPack(files, options, text, pack);
    server.set("/full/version_full.ini", text);
    server.set("/full/full_1.zip", pack);
    // The address names the version file; the pack is fetched from the same folder under the name
    // given in that file.
    downloader().setDownloadUrl(server.url("/full/version_full.ini"));

    auto got = download();
    // A download counts packs, not the files in them: one event for the pack and one for the end,
    // with 1 of 1.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].kind, "download");
    EXPECT_EQ(got[0].code, CResourceDownload::kDownloadedFile);
    EXPECT_EQ(got[1].code, CResourceDownload::kDownloadDone);
    EXPECT_EQ(got[1].count, 1);
    EXPECT_EQ(got[1].total, 1);
    EXPECT_EQ(found("config/item.json"), "") << "downloaded packs wait for the next start";
    EXPECT_EQ(installedFiles(), std::vector<std::string>{});

    got = unpack();
    // The unpack run counts files again: three file events and the end. It finds the pack without
    // being told about the download.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got.back().code, CResourceDownload::kUnpackDone);
    EXPECT_EQ(got.back().count, 3);
    for (auto& [path, content] : files) EXPECT_EQ(found(path), content) << path;
    EXPECT_TRUE(fs::is_empty(updateFolder() / ".update" / "full")) << "the download is used up";
}

TEST_F(Packs, AFailedFullContentDownloadKeepsNothing) {
    FileServer server;
    std::string text, pack;
    native::update::PackOptions options;
    options.packName = "full_1.zip";
    buildPack(files, options, text, pack);
    std::string corrupt = pack;
    // The size stays as listed, so this case tests the digest, while the pack cut by ten bytes
    // further down tests the size.
    corrupt[corrupt.size() / 2] = static_cast<char>(corrupt[corrupt.size() / 2] ^ 0x55);
    struct Case {
        const char* name;
        std::string versionFile, pack;
        int code;
        // Defaults to false, so a case names it only when the server must not be reached. That
        // case gets good content as well, which leaves the address as the sole cause of failure.
        bool unreachable = false;
    };
    const std::vector<Case> cases = {
        {"unreachable version file", text, pack, CResourceDownload::kDownloadFailed, true},
        {"pack missing", text, "", CResourceDownload::kDownloadFailed},
        {"signed with another key",
         signedVersion(1, 0, "full_1.zip", pack, {files.begin(), files.end()}, otherKey()), pack,
         CResourceDownload::kDownloadMismatch},
        {"corrupt pack", text, corrupt, CResourceDownload::kDownloadMismatch},
        {"pack shorter than listed", text, pack.substr(0, pack.size() - 10),
         CResourceDownload::kDownloadMismatch},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One server is used for all cases, so both paths are set anew each time. An empty pack
        // stands for a 404 answer, not for an empty file.
        server.set("/full/v.ini", c.versionFile);
        server.set("/full/full_1.zip",
                   c.pack.empty() ? FileServer::Route{"", 404} : FileServer::Route{c.pack});
        downloader().setDownloadUrl(c.unreachable ? FileServer::unreachable("/full/v.ini")
                                                  : server.url("/full/v.ini"));
        auto got = download();
        // The single event is the failure: no kDownloadedFile may be sent for a pack that was not
        // kept.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, "download");
        EXPECT_EQ(got[0].code, c.code);
        // Nothing is left for the next start to install.
        auto next = unpack();
        // A total of zero shows that no pack was found at all; one that was kept and then refused
        // would end in another code.
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(next[0].code, CResourceDownload::kUnpackDone);
        EXPECT_EQ(next[0].total, 0);
    }
}

TEST_F(Packs, ADownloadedPackChangedBeforeTheNextStartIsRefusedAndDropped) {
    FileServer server;
    std::string text, pack;
    native::update::PackOptions options;
    options.packName = "full_1.zip";
    buildPack(files, options, text, pack);
    server.set("/v.ini", text);
    server.set("/full_1.zip", pack);
    downloader().setDownloadUrl(server.url("/v.ini"));
    // The pack passed its checks on arrival. The change below comes afterwards, so the unpack run
    // has to verify the bytes again instead of relying on the download.
    ASSERT_EQ(download().back().code, CResourceDownload::kDownloadDone);

    fs::path kept = updateFolder() / ".update" / "full" / "full_1.zip";
    ASSERT_TRUE(fs::exists(kept));
    std::string bytes = readFile(kept);
    bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x55);
    writeFile(kept, bytes);

    auto got = unpack();
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got.back().code, CResourceDownload::kUnpackMismatch);
    // The event names the refused pack, so the script can tell which one to fetch again.
    EXPECT_EQ(got.back().extra, "full_1.zip");
    EXPECT_EQ(installedFiles(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(kept)) << "a refused download is dropped, to be downloaded again";
    // A further run finds nothing left to refuse and ends with a total of zero.
    EXPECT_EQ(unpack().back().total, 0);
}

}  // namespace

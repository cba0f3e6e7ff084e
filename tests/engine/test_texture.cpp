// Image headers, and the texture cache: loading, failures, sharing loads, purging, removal.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/platform/Files.h"
#include "engine/texture/ImageInfo.h"
#include "engine/texture/TextureCache.h"
#include "support/ImageHeaders.h"
#include "support/LogCapture.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

// Writes the lowest bytes of the value, most significant first, as PNG and JPEG store their
// numbers: be(640, 2) gives 02 80. Bits above the requested bytes are dropped.
std::string be(uint32_t v, int bytes) {
    std::string out;
    for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
    return out;
}

using testsupport::pngHeader;

// A JPEG start: SOI, a JFIF segment, optionally a few padding bytes, then the frame header.
std::string jpegHeader(uint32_t width, uint32_t height, char frameMarker = '\xc0') {
    // The segment length counts its own two bytes plus the 14 of payload, hence 16. The payload
    // holds zero bytes, so the string needs an explicit length or it would end after "JFIF".
    std::string app0 = "\xff\xe0" + be(16, 2) + std::string("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14);
    // Length 17 is 2 for itself, 1 for the precision, 2 + 2 for the size and 10 for the
    // components. JPEG stores the height before the width, so the arguments swap places here.
    std::string sof = std::string("\xff") + frameMarker + be(17, 2) + "\x08" + be(height, 2) +
                      be(width, 2) + std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01", 10);
    // The two extra 0xFF are fill bytes that may precede a marker. They put the frame marker at
    // offset 22: 2 for the start, 18 for the JFIF segment, 2 of fill. The truncation cases below
    // rely on this layout.
    return std::string("\xff\xd8", 2) + app0 + "\xff\xff" + sof + "\xff\xd9";
}

// Each row goes through both the in-memory and the file reader, which must agree on the size or on
// there being none.
TEST(ImageInfo, ReadsPngAndJpegSizesAndRejectsDamagedHeaders) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<ImageSize> size;
    };
    std::string png = pngHeader(96, 64);
    std::string jpeg = jpegHeader(1136, 640);
    // substr(2) drops the start marker of the appended JPEG, so that the joined bytes have just
    // one, at the front.
    std::string huffmanFirst = std::string("\xff\xd8\xff\xc4", 4) + be(4, 2) +
                               std::string(2, '\0') + jpegHeader(5, 7).substr(2);
    // Longer than the buffer a file is read through: skipped past it, not within it.
    std::string longSegmentFirst = std::string("\xff\xd8\xff\xe1", 4) + be(3000, 2) +
                                   std::string(2998, 'x') + jpegHeader(9, 4).substr(2);
    // The cuts fall at chosen offsets. A PNG has its first chunk type at 12, its width at 16 and
    // its height at 20, so 20 bytes hold the width alone. A JPEG cut 7 bytes after its frame
    // marker starts has the height (marker 2, length 2, precision 1, height 2) but no width.
    const Case cases[] = {
        {"png", png, ImageSize{96, 64}},
        {"baseline jpeg", jpeg, ImageSize{1136, 640}},
        {"progressive jpeg", jpegHeader(20, 10, '\xc2'), ImageSize{20, 10}},
        {"jpeg with a huffman table first", huffmanFirst, ImageSize{5, 7}},
        {"jpeg with a long segment first", longSegmentFirst, ImageSize{9, 4}},
        {"empty", "", std::nullopt},
        {"text", "hello, this is not an image at all", std::nullopt},
        {"png signature only", png.substr(0, 8), std::nullopt},
        {"png cut in the size", png.substr(0, 20), std::nullopt},
        {"png of zero width", pngHeader(0, 10), std::nullopt},
        {"png with another first chunk", std::string(png).replace(12, 4, "IDAT"), std::nullopt},
        {"jpeg cut before its frame", jpeg.substr(0, 25), std::nullopt},
        {"jpeg cut in its frame", jpeg.substr(0, jpeg.find("\xff\xc0") + 7), std::nullopt},
        {"jpeg segment longer than the file",
         std::string("\xff\xd8\xff\xe1", 4) + be(60000, 2) + "abc", std::nullopt},
        {"jpeg whose segment length is too small", std::string("\xff\xd8\xff\xe0\x00\x01", 6),
         std::nullopt},
        {"jpeg scan before any frame", std::string("\xff\xd8\xff\xda\x00\x08", 6), std::nullopt},
    };
    const fs::path dir = fs::temp_directory_path() / ("image-info-" + std::to_string(getpid()));
    fs::create_directories(dir);
    for (const auto& c : cases) {
        EXPECT_EQ(imageSizeFromBytes(c.bytes), c.size) << c.name;
        // The same from a file.
        const fs::path file = dir / "image";
        // The same path is rewritten for each row, so old bytes must be truncated away. The
        // temporary stream closes at the end of the statement, which puts the bytes in the file
        // before the next line reads it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
        EXPECT_EQ(imageSizeFromFile(file.string()), c.size) << c.name << " (file)";
    }
    EXPECT_EQ(imageSizeFromFile((dir / "missing.png").string()), std::nullopt);
    EXPECT_EQ(imageSizeFromFile(dir.string()), std::nullopt);  // a folder
    fs::remove_all(dir);
    // Every prefix of a good header is a clean failure (or the size, once complete).
    for (const std::string* good : {&png, &jpeg}) {
        for (size_t n = 0; n < good->size(); ++n) {
            auto size = imageSizeFromBytes(good->substr(0, n));
            // A JPEG's size is known before its last bytes, so a prefix may already give one. What
            // must not happen is a size that differs from the full header's.
            EXPECT_TRUE(!size || size == imageSizeFromBytes(*good)) << n;
        }
    }
}

// Gives each test a folder of its own, named after the process and the test, and makes it the
// resource root. The root and the main queue are shared by the whole process, so the old root is
// put back afterwards and the queue is emptied beforehand.
class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Runs completions left in the queue by earlier tests, which would otherwise run during
        // this one's first drain.
        mainQueue().drain();
        dir_ = fs::temp_directory_path() /
               ("texture-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "ui");
        write("ui/a.png", pngHeader(64, 32));     // 8 KB
        write("ui/b.jpg", jpegHeader(128, 128));  // 64 KB
        // Exists but holds no image, so the tests can tell a failed decode from a failed lookup.
        write("ui/bad.png", "not really a png");
        previousRoot_ = files().resourceRoot();
        files().setResourceRoot(dir_.string());
    }
    void TearDown() override {
        files().setResourceRoot(previousRoot_);
        fs::remove_all(dir_);
    }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }
    std::string full(const std::string& name) const { return (dir_ / name).string(); }
    // Completes pending loads. The order matters: waitIdle lets the background work finish and
    // post its completions, and drain then runs them on this thread. Drained first, a completion
    // posted later would stay in the queue.
    void settle(TextureCache& cache) {
        cache.waitIdle();
        mainQueue().drain();
    }

    fs::path dir_;
    std::string previousRoot_;
};

TEST_F(TextureCacheTest, AddsImagesOnceAndSummarisesWhatItHolds) {
    TextureCache cache;
    EXPECT_EQ(cache.summary(), "0,0");
    TexturePtr a = cache.addImage("ui/a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->pixelsWide(), 64);
    EXPECT_EQ(a->pixelsHigh(), 32);
    EXPECT_EQ(a->byteSize(), 64u * 32u * 4u);
    // The key is the full path of the file and not the name asked for, which is why "ui/a.png",
    // "res/ui/a.png" and the key itself lead to one texture.
    EXPECT_EQ(a->key(), full("ui/a.png"));
    EXPECT_EQ(cache.addImage("ui/a.png"), a);
    EXPECT_EQ(cache.addImage("res/ui/a.png"), a) << "another name of the same file";
    EXPECT_EQ(cache.find("ui/a.png"), a);
    EXPECT_EQ(cache.find(a->key()), a);
    // find looks only at what is loaded: b.jpg is on disk but has not been asked for yet.
    EXPECT_FALSE(cache.find("ui/b.jpg"));

    ASSERT_TRUE(cache.addImage("ui/b.jpg"));
    // The summary is the number of textures and their size in KB at 4 bytes a pixel: 64 x 32 gives
    // 8, 128 x 128 gives 64, together 72.
    EXPECT_EQ(cache.summary(), "2,72");
    EXPECT_EQ(cache.keys(), (std::vector<std::string>{full("ui/a.png"), full("ui/b.jpg")}));
}

TEST_F(TextureCacheTest, AMissingOrBrokenImageGivesNullAndOneLogLinePerPath) {
    TextureCache cache;
    testsupport::LogCapture log;
    int nulls = 0;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(cache.addImage("ui/missing.png"));
        EXPECT_FALSE(cache.addImage("ui/bad.png"));
        cache.addImageAsync("ui/missing.png", [&](TexturePtr t) { nulls += !t; });
        cache.addImageAsync("ui/bad.png", [&](TexturePtr t) { nulls += !t; });
        settle(cache);
    }
    // Three rounds with two async requests each: a path that is known to fail still calls back,
    // with null, each time.
    EXPECT_EQ(nulls, 6);
    // Six attempts were made on each path, three direct and three async, and they share one log
    // line.
    EXPECT_EQ(log.count("ui/missing.png"), 1);
    EXPECT_EQ(log.count("ui/bad.png"), 1);
    EXPECT_EQ(cache.count(), 0u);
}

TEST_F(TextureCacheTest, MissingImagesAreNamedAtDebugLevelAndCountedInOneWarning) {
    TextureCache cache;
    testsupport::LogCapture debugLevel;  // lets the debug lines through
    std::vector<std::string> lines;
    // Keeps only lines tagged "texture", so that logging from elsewhere cannot upset the exact
    // comparison at the end.
    const int id = addLogObserver([&](LogLevel level, std::string_view tag, std::string_view text) {
        if (tag != "texture") return;
        lines.push_back((level == LogLevel::Debug  ? "debug "
                         : level == LogLevel::Warn ? "warn "
                                                   : "? ") +
                        std::string(text));
    });
    cache.addImage("ui/missing.png");
    cache.addImage("ui/missing.png");
    cache.addImage("ui/bad.png");
    // A request without a callback is allowed, and its failure counts like the others.
    cache.addImageAsync("ui/gone.png", nullptr);
    settle(cache);
    // Four requests but three paths: the second try for missing.png adds nothing.
    EXPECT_EQ(cache.missingSinceSummary(), 3u);
    cache.logMissingSummary();
    EXPECT_EQ(cache.missingSinceSummary(), 0u);
    cache.logMissingSummary();         // nothing new: no line
    cache.addImage("ui/missing.png");  // named once per process
    cache.logMissingSummary();
    cache.addImage("ui/other.png");
    cache.logMissingSummary();
    cache.resetReports();  // as a fresh process
    cache.addImage("ui/missing.png");
    // The observer refers to the local list, so it must be gone before the test returns.
    removeLogObserver(id);
    const std::vector<std::string> expected = {
        "debug cannot load the image \"ui/missing.png\"",
        "debug cannot load the image \"ui/bad.png\"",
        "debug cannot load the image \"ui/gone.png\"",
        "warn 3 images could not be loaded (--log-level debug names each)",
        "debug cannot load the image \"ui/other.png\"",
        "warn 1 image could not be loaded (--log-level debug names each)",
        "debug cannot load the image \"ui/missing.png\"",
    };
    EXPECT_EQ(lines, expected);
    // After the reset missing.png counts as new again, and no summary has followed to bring the
    // count back to zero.
    EXPECT_EQ(cache.missingSinceSummary(), 1u);
}

TEST_F(TextureCacheTest, AsyncLoadsCompleteOnTheMainThreadAndShareOneLoad) {
    TextureCache cache;
    std::vector<TexturePtr> got;
    int failed = 0;
    for (int i = 0; i < 3; ++i)
        cache.addImageAsync("ui/b.jpg", [&](TexturePtr t) { got.push_back(t); });
    cache.addImageAsync("ui/missing.png", [&](TexturePtr t) { failed += !t; });
    cache.addImageAsync("ui/bad.png", [&](TexturePtr t) { failed += !t; });
    // Waiting covers the loading only. The callbacks stay in the queue until this thread drains
    // it, so the list is still empty here.
    cache.waitIdle();
    EXPECT_TRUE(got.empty()) << "nothing completes before the main thread drains";
    mainQueue().drain();

    ASSERT_EQ(got.size(), 3u);
    ASSERT_TRUE(got[0]);
    EXPECT_EQ(got[0]->pixelsWide(), 128);
    // The same pointer, not just an equal picture: the three requests ended in one texture.
    EXPECT_EQ(got[1], got[0]);
    EXPECT_EQ(got[2], got[0]);
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(cache.find("ui/b.jpg"), got[0]);

    // A cached texture still arrives through the queue.
    TexturePtr again;
    cache.addImageAsync("ui/b.jpg", [&](TexturePtr t) { again = t; });
    // Not called from within addImageAsync even though the texture is at hand, so a caller may
    // rely on its callback running after the request has returned.
    EXPECT_FALSE(again);
    mainQueue().drain();
    EXPECT_EQ(again, got[0]);

    // A callback that throws is reported and does not keep the others from their texture.
    std::vector<std::string> errors;
    setErrorHandler(
        [&](const std::string& message, const std::string&) { errors.push_back(message); });
    int reached = 0;
    // The throwing callback is registered first, so the second one can count only if the exception
    // was caught between them.
    cache.addImageAsync("ui/a.png", [](TexturePtr) { throw std::runtime_error("handler"); });
    cache.addImageAsync("ui/a.png", [&](TexturePtr t) { reached += t != nullptr; });
    settle(cache);
    // The handler is global and refers to the local list, so it is taken out before that list
    // goes.
    setErrorHandler(nullptr);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(errors, std::vector<std::string>{"texture load: handler"});
}

TEST_F(TextureCacheTest, LoadsWaitingWhenTheCacheGoesCompleteWithNull) {
    // Declared outside the inner scope because the callback runs after the cache has been
    // destroyed and writes to both.
    int calls = 0;
    bool gotTexture = false;
    {
        TextureCache cache;
        cache.addImageAsync("ui/a.png", [&](TexturePtr t) {
            ++calls;
            gotTexture = t != nullptr;
        });
        cache.waitIdle();  // its completion is posted but not yet run
    }
    // The queued completion now runs without its cache. It must call back exactly once, with null,
    // even though the image itself could be loaded.
    mainQueue().drain();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(gotTexture);
}

TEST_F(TextureCacheTest, RemovalAndPurgeDropOnlyTheCachesReference) {
    TextureCache cache;
    TexturePtr held = cache.addImage("ui/a.png");
    // The returned pointer is dropped at once, which leaves the cache as the only owner. The same
    // goes for c.png, so the purge finds two unused textures while the held one stays.
    cache.addImage("ui/b.jpg");
    write("ui/c.png", pngHeader(8, 8));
    cache.addImage("ui/c.png");

    EXPECT_EQ(cache.purgeUnused(), 2u);
    EXPECT_EQ(cache.keys(), std::vector<std::string>{full("ui/a.png")});
    EXPECT_EQ(cache.find("ui/a.png"), held);

    cache.removeByKey("ui/a.png");
    EXPECT_FALSE(cache.find("ui/a.png"));
    EXPECT_EQ(held->pixelsWide(), 64) << "the holder keeps its texture";
    TexturePtr reloaded = cache.addImage("ui/a.png");
    // After removal the file is loaded afresh, even though the old texture is still alive in
    // "held". Because it is alive, its address cannot have been reused, so comparing the pointers
    // is meaningful.
    EXPECT_NE(reloaded, held);

    cache.addImage("ui/b.jpg");
    cache.addImage("ui/c.png");
    // The predicate sees full paths. It drops a.png and c.png, and the reloaded texture outlives
    // its entry through the pointer held here.
    cache.removeIf([](const std::string& key) { return key.ends_with(".png"); });
    EXPECT_EQ(cache.keys(), std::vector<std::string>{full("ui/b.jpg")});
    EXPECT_EQ(reloaded->pixelsHigh(), 32);
}

}  // namespace

namespace {

// What a name resolved to is kept only while the file lookup cannot have changed: a file put
// into the update folder (the pack installer says so) or a new search path takes over the
// name, as it would without the kept answer.
TEST_F(TextureCacheTest, ANameResolvesAgainOnceTheFileLookupMayHaveChanged) {
    TextureCache cache;
    TexturePtr shipped = cache.addImage("ui/a.png");
    ASSERT_TRUE(shipped);
    // Both names are looked up so that each has a kept answer before the folders change.
    EXPECT_EQ(cache.find("ui/a.png"), shipped);
    EXPECT_EQ(cache.find("res/ui/a.png"), shipped);

    const fs::path update = dir_ / "update";
    fs::create_directories(update / "ui");
    // A different size, 16 against the shipped 64, shows later which of the two files was loaded.
    std::ofstream(update / "ui/a.png", std::ios::binary) << pngHeader(16, 16);
    const std::string before = files().updateFolder();
    files().setUpdateFolder(update.string());
    // The name now resolves to the file in the update folder, whose key differs from that of the
    // texture already loaded. Returning the shipped one here would be a stale answer.
    EXPECT_FALSE(cache.find("ui/a.png")) << "the update's file is not loaded yet";
    TexturePtr updated = cache.addImage("ui/a.png");
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->pixelsWide(), 16);
    EXPECT_EQ(cache.find("ui/a.png"), updated);

    // A file installed later into the folder already searched takes over once the
    // installer says the folder changed.
    TexturePtr shippedB = cache.addImage("ui/b.jpg");
    ASSERT_TRUE(shippedB);
    EXPECT_EQ(shippedB->pixelsWide(), 128);
    // PNG bytes under a .jpg name: they still load at 8 x 8, so the content decides the format and
    // not the extension.
    std::ofstream(update / "ui/b.jpg", std::ios::binary) << pngHeader(8, 8);
    // The folder's path stays the same, so this call is the only notice the lookup gets of the new
    // file.
    files().noteChanged();
    EXPECT_FALSE(cache.find("ui/b.jpg"));
    EXPECT_EQ(cache.addImage("ui/b.jpg")->pixelsWide(), 8);
    // TearDown restores the resource root but not the update folder, so the test has to do it.
    files().setUpdateFolder(before);
}

}  // namespace

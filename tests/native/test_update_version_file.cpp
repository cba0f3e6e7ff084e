// The signed version file: only a text signed with the build's key is read, any change to a
// signed byte is caught, and a signed file that lists what no pack may hold is refused.
#include <gtest/gtest.h>

#include <string>

#include "UpdateTestSupport.h"
#include "native/update/Crypto.h"
#include "native/update/PackBuilder.h"
#include "native/update/VersionFile.h"

using namespace native::update;

namespace {

// Signs version files, good and bad, and checks what readVersionFile accepts. signBody puts a
// valid signature under any text, so a refusal must come from the content, and body supplies a
// correct header to which a test adds its file lines. The digest here is merely well formed, 64
// lower-case hex digits, since no pack is opened.
const std::string kDigest(64, 'a');

// The signature covers the body byte for byte, including its last line break. The signature line
// is added after signing and is not covered itself.
std::string signBody(const std::string& body, const std::string& key = updatetest::testKey()) {
    std::string signature, error;
    EXPECT_TRUE(ed25519Sign(key, body, signature, error)) << error;
    return body + "signature " + toHex(signature) + "\n";
}

std::string body(const std::string& files) {
    return "lanyuan-update 1\nversion 4\nbase 57\npack p.zip 100\n" + files;
}

TEST(UpdateVersionFile, ReadsWhatTheBuilderSignsAndCatchesEveryChangedByte) {
    VersionFile file;
    file.version = 12;
    file.minBaseVersion = 57;
    file.pack = "update_12.zip";
    file.packSize = 4096;
    // The path comes last on its line, so the space in the second one does not split it. That
    // entry also shows that an empty file may be listed.
    file.files = {{"config/item.json", 10, kDigest}, {"界面/按钮 1.png", 0, std::string(64, 'f')}};
    std::string text, error;
    ASSERT_TRUE(signVersionFile(file, updatetest::testKey(), text, error)) << error;

    VersionFile read;
    ASSERT_TRUE(readVersionFile(text, read, error)) << error;
    EXPECT_EQ(read.version, 12);
    EXPECT_EQ(read.minBaseVersion, 57);
    EXPECT_EQ(read.pack, "update_12.zip");
    EXPECT_EQ(read.packSize, 4096u);
    ASSERT_EQ(read.files.size(), 2u);
    EXPECT_EQ(read.files[1].path, "界面/按钮 1.png");
    EXPECT_EQ(read.files[1].sha256, std::string(64, 'f'));

    size_t signedBytes = text.find("signature ");
    for (size_t i = 0; i < signedBytes; ++i) {
        std::string changed = text;
        // Flipping the lowest bit often leaves valid text: version 12 becomes 02 or 13. Such a
        // change still parses, so the signature has to catch it.
        changed[i] = static_cast<char>(changed[i] ^ 0x01);
        EXPECT_FALSE(readVersionFile(changed, read, error)) << "byte " << i;
    }
    ASSERT_TRUE(signVersionFile(file, updatetest::otherKey(), text, error));
    EXPECT_FALSE(readVersionFile(text, read, error));
    EXPECT_EQ(error, "the signature does not verify");
}

TEST(UpdateVersionFile, RefusesSignedFilesThatListWhatNoPackMayHold) {
    // The path is appended to this prefix, so the empty string in the list gives a line whose path
    // is missing.
    const std::string f = "file " + kDigest + " 1 ";
    const char* refused[] = {
        "../x", "a/../x", "/etc/passwd",     "a//b",   "a/",      "./a",
        "a\\b", "C:x",    ".update/version", "a\x01z", "bad\xff", "",
    };
    for (const char* path : refused) {
        SCOPED_TRACE(path);
        // The path rule is tested on its own and through the reader, which shows that the reader
        // applies it.
        EXPECT_FALSE(isSafePackPath(path));
        VersionFile read;
        std::string error;
        EXPECT_FALSE(readVersionFile(signBody(body(f + path + "\n")), read, error));
    }
    // The last entries break the header: an unknown format number, a missing base, a pack name
    // with a folder in it, a pack size of zero and a version beyond the 32-bit range.
    const std::string bodies[] = {
        body(""),                                         // no files
        body(f + "a\n" + f + "a\n"),                      // twice
        body(f + "a\n" + f + "a/b\n"),                    // a file and a folder
        body("file " + kDigest.substr(1) + " 1 a\n"),     // short digest
        body("file " + std::string(64, 'A') + " 1 a\n"),  // upper-case digest
        body("file " + kDigest + " -1 a\n"),              // negative size
        body(f + "a\nversion 5\n"),                       // a field twice
        body(f + "a\nextra 1\n"),                         // unknown field
        "lanyuan-update 2\nversion 1\nbase 1\npack p.zip 1\n" + f + "a\n",
        "lanyuan-update 1\nversion 1\npack p.zip 1\n" + f + "a\n",  // no base
        "lanyuan-update 1\nversion 1\nbase 1\npack ../p.zip 1\n" + f + "a\n",
        "lanyuan-update 1\nversion 1\nbase 1\npack p.zip 0\n" + f + "a\n",
        "lanyuan-update 1\nversion 99999999999\nbase 1\npack p.zip 1\n" + f + "a\n",
    };
    for (const auto& b : bodies) {
        SCOPED_TRACE(b);
        VersionFile read;
        std::string error;
        EXPECT_FALSE(readVersionFile(signBody(b), read, error));
    }
    VersionFile read;
    std::string error;
    // The counterpart to the refusals: the same helpers with an ordinary path are accepted, so the
    // header and signature they produce are valid.
    EXPECT_TRUE(readVersionFile(signBody(body(f + "config/a.json\n")), read, error)) << error;
}

}  // namespace

// What the update tests share: a file server on the loopback interface (ranges, error
// statuses, dropped connections), packs built with the test key or crafted entry by entry,
// and a fixture with its own writable and shipped folders.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/Http.h"
#include "engine/platform/Files.h"
#include "native/update/CResourceDownload.h"
#include "native/update/Crypto.h"
#include "native/update/PackBuilder.h"
#include "native/update/VersionFile.h"
#include "support/EngineFixture.h"

namespace updatetest {

namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged. A file that cannot be opened gives an empty string and no
// error, so a wrong path shows up only later, as empty content.
inline std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const fs::path& path, const std::string& content) {
    // The stream does not create folders, so they must exist first.
    fs::create_directories(path.parent_path());
    // The temporary stream is closed at the end of this statement, so the content can be read back
    // as soon as the function returns.
    std::ofstream(path, std::ios::binary) << content;
}

// The private half of the build's test key, and a key the build does not know.
inline std::string testKey() {
    return readFile(fs::path(CLIENT_SOURCE_DIR) / "tests/native/update_test_key.pem");
}
inline std::string otherKey() {
    return readFile(fs::path(CLIENT_SOURCE_DIR) / "tests/native/update_other_key.pem");
}

// Bytes that do not compress, so that a pack is about as large as its files.
inline std::string noise(size_t n, uint32_t seed) {
    std::string out(n, '\0');
    for (char& c : out) {
        // The arithmetic wraps at 32 bits, and the same seed gives the same bytes on each run. The
        // top byte is taken because the low bits of such a generator repeat after a few steps.
        // Seed 0 becomes 1013904223, whose top byte is 60.
        seed = seed * 1664525u + 1013904223u;
        c = static_cast<char>(seed >> 24);
    }
    return out;
}

// One entry of a crafted zip.
struct Entry {
    std::string name;
    std::string data;
    // File type and permissions together; another type, such as S_IFLNK, crafts an entry that is
    // not a plain file.
    uint32_t unixMode = S_IFREG | 0644;
};

// A zip with exactly these entries.
inline std::string craftZip(const fs::path& scratch, const std::vector<Entry>& entries) {
    // Each call reuses this name and replaces the previous zip, which is why the bytes are
    // returned and not the path.
    fs::path path = scratch / "crafted.zip";
    fs::remove(path);
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    EXPECT_NE(zip, nullptr);
    for (const auto& e : entries) {
        // The buffer is not copied, and the 0 leaves its ownership with the caller. It is read
        // when the archive is closed, so the entries must live until then.
        zip_source_t* src = zip_source_buffer(zip, e.data.data(), e.data.size(), 0);
        // Overwriting is not asked for, so a second entry of the same name makes this fail and the
        // expectation below reports it.
        zip_int64_t index = zip_file_add(zip, e.name.c_str(), src, ZIP_FL_ENC_UTF_8);
        EXPECT_GE(index, 0) << e.name;
        // The Unix mode sits in the upper 16 bits of the attributes: the default 0100644 is 0x81A4
        // and is stored as 0x81A40000.
        zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                         e.unixMode << 16);
    }
    // Closing is what writes the zip, so it has to come before the file is read.
    EXPECT_EQ(zip_close(zip), 0);
    return readFile(path);
}

// A version file for a pack, listing these files, signed with key.
inline std::string signedVersion(int version, int base, const std::string& packName,
                                 const std::string& pack,
                                 const std::vector<std::pair<std::string, std::string>>& files,
                                 const std::string& key = testKey()) {
    // Sizes and hashes come from the strings passed in, and the list is not compared with the
    // pack, so a test can describe files that the pack does not hold.
    native::update::VersionFile v;
    v.version = version;
    v.minBaseVersion = base;
    v.pack = packName;
    v.packSize = pack.size();
    for (const auto& [path, data] : files) {
        v.files.push_back({path, data.size(), native::update::sha256Hex(data)});
    }
    std::string text, error;
    EXPECT_TRUE(native::update::signVersionFile(v, key, text, error)) << error;
    return text;
}

// Serves files on 127.0.0.1 at a port of the system's choice, a thread per connection, with
// "Connection: close". Honours "Range: bytes=a-b" unless told not to.
class FileServer {
public:
    struct Route {
        std::string body;
        int status = 200;
        // When false, a range request gets the whole body with status 200.
        bool ranges = true;
        bool drop = false;  // close the connection without an answer
    };

    // The port is left at 0 for the system to fill in, so it is known only after bind, through
    // getsockname. The socket already listens before the thread starts, so a client may connect as
    // soon as the constructor returns and waits in the queue until it is accepted.
    FileServer() {
        listen_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listen_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(listen_, 16);
        socklen_t len = sizeof addr;
        getsockname(listen_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // Shutting the socket down wakes the blocked accept, which ends the loop in serve(). The
    // descriptor is closed only after the join, when the thread can no longer use it. The join
    // also waits for the connections still being answered.
    ~FileServer() {
        shutdown(listen_, SHUT_RDWR);
        thread_.join();
        close(listen_);
    }

    // The path needs its leading slash, since it follows the port directly and must equal the key
    // given to set().
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    void set(const std::string& path, Route route) {
        // Routes may change while the server runs; an answer already under way keeps the copy it
        // took.
        std::lock_guard lock(mutex_);
        routes_[path] = std::move(route);
    }
    void set(const std::string& path, std::string body) { set(path, Route{std::move(body)}); }
    // The targets asked for, with their Range header ("" without one).
    std::vector<std::pair<std::string, std::string>> requests() const {
        std::lock_guard lock(mutex_);
        // Returned as a copy, so the caller can walk it while connection threads add to the
        // original.
        return requests_;
    }
    int count(const std::string& path) const {
        int n = 0;
        // Goes through requests(), which takes the lock; holding it here as well would deadlock.
        // Requests answered with 404 or dropped count too.
        for (auto& r : requests()) n += r.first == path;
        return n;
    }

    // An address where nothing listens.
    static std::string unreachable(const std::string& path) {
        // The socket is bound to obtain a free port but never listens, so a connect there is
        // refused.
        int s = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        close(s);
        return "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + path;
    }

private:
    void serve() {
        std::vector<std::thread> connections;
        for (;;) {
            int conn = accept(listen_, nullptr, nullptr);
            if (conn < 0) break;
            connections.emplace_back([this, conn] { answerOn(conn); });
        }
        // The connection threads use the server's members, so they must end before this thread
        // does.
        for (auto& t : connections) t.join();
    }

    static void sendAll(int conn, const std::string& data) {
        for (size_t sent = 0; sent < data.size();) {
            // One call may take only part of the data. MSG_NOSIGNAL turns a client that has gone
            // into an error return, where a signal would end the test process.
            ssize_t n = send(conn, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<size_t>(n);
        }
    }

    void answerOn(int conn) {
        std::string head;
        char buffer[4096];
        while (head.find("\r\n\r\n") == std::string::npos) {
            ssize_t n = recv(conn, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            head.append(buffer, static_cast<size_t>(n));
        }
        // In "GET /a.zip HTTP/1.1" the first space is at 3, so the target starts at 4 and runs to
        // the next space. With no request at all, npos + 1 wraps to 0 and the target is empty.
        size_t start = head.find(' ') + 1;
        std::string target = head.substr(start, head.find(' ', start) - start);
        std::string range;
        if (size_t at = head.find("\r\nRange: bytes="); at != std::string::npos) {
            // 15 is the length of the text just searched for, line break included.
            at += 15;
            range = head.substr(at, head.find("\r\n", at) - at);
        }
        Route route;
        bool found;
        {
            // The request is noted before it is answered, so a client that has its answer is
            // already counted. The route is copied so that sending happens without the lock.
            std::lock_guard lock(mutex_);
            requests_.emplace_back(target, range);
            auto it = routes_.find(target);
            found = it != routes_.end();
            if (found) route = it->second;
        }
        if (!found) route = Route{"not found", 404};
        if (route.drop) {
            close(conn);
            return;
        }
        int status = route.status;
        std::string body = route.body;
        std::string extra;
        if (status == 200 && route.ranges && !range.empty()) {
            size_t dash = range.find('-');
            size_t from = std::stoull(range.substr(0, dash));
            size_t to = std::stoull(range.substr(dash + 1));
            // An empty body always ends here, which keeps size() - 1 below from wrapping.
            if (from >= body.size()) {
                status = 416;
                body.clear();
            } else {
                // Both ends are inclusive. For a 10-byte body, "4-99" is cut to 4-9, announced as
                // "bytes 4-9/10" and sent as 6 bytes. The header is built first because it needs
                // the full size.
                to = std::min(to, body.size() - 1);
                extra = "Content-Range: bytes " + std::to_string(from) + "-" + std::to_string(to) +
                        "/" + std::to_string(body.size()) + "\r\n";
                body = body.substr(from, to - from + 1);
                status = 206;
            }
        }
        sendAll(conn, "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n" +
                          extra + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" +
                          body);
        close(conn);
    }

    int listen_ = -1;
    int port_ = 0;
    std::thread thread_;
    // Guards routes_ and requests_, which the test and the connection threads share; mutable so
    // that const readers can lock it.
    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::vector<std::pair<std::string, std::string>> requests_;
};

// A fresh engine with its own writable folder (home/) and shipped root (res/).
class UpdateFixture : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        // A slash in the name would otherwise split the folder into nested ones.
        std::replace(name.begin(), name.end(), '/', '-');  // parameterised tests
        // The process id keeps test processes running side by side out of each other's folders.
        root = fs::temp_directory_path() / ("update-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(root);
        fs::create_directories(root / "res");
        // Only res and scratch are created; home is merely named below as the writable folder.
        fs::create_directories(root / "scratch");
        engine::files().setWritableFolderOverride((root / "home").string());
        engine::files().setResourceRoot((root / "res").string());
        engine::files().setUpdateFolder("");
        native::update::CResourceDownload::getInstance().reset();
    }
    void TearDown() override {
        // Transfers must end before the folders they may write to are reset and removed.
        engine::http().waitIdle();
        native::update::CResourceDownload::getInstance().reset();
        engine::files().setWritableFolderOverride("");
        engine::files().setResourceRoot("");
        engine::files().setUpdateFolder("");
        EngineFixture::TearDown();
        fs::remove_all(root);
    }

    // Runs frames, letting HTTP answers arrive between them, until done() holds (bounded).
    bool pumpUntil(const std::function<bool()>& done, int rounds = 600) {
        // The condition is tested before each frame and once more at the end, so it may be called
        // again after it has held and should have no side effects.
        for (int i = 0; i < rounds && !done(); ++i) {
            engine::http().waitIdle();
            frames(1);
        }
        return done();
    }

    fs::path updateFolder() const { return root / "home" / "lanYuanUpdateDownLoad"; }

    // Every file under the update folder, outside our own bookkeeping.
    std::vector<std::string> installedFiles() const {
        std::vector<std::string> out;
        std::error_code ec;
        // With the error code, a missing update folder gives an empty list and no exception. The
        // order of the entries is not defined, so callers should not rely on it.
        for (fs::recursive_directory_iterator it(updateFolder(), ec), end; !ec && it != end;
             it.increment(ec)) {
            std::string rel = it->path().lexically_relative(updateFolder()).generic_string();
            // Matches only at the start of the relative path: ".update/x" is skipped, "a/.update"
            // is not.
            if (rel.rfind(".update", 0) == 0) continue;
            if (it->is_regular_file()) out.push_back(rel);
        }
        return out;
    }

    // Builds a pack with the test key from files (path -> content); gives the version file
    // text and the pack bytes.
    void buildPack(const std::map<std::string, std::string>& files,
                   const native::update::PackOptions& options, std::string& versionText,
                   std::string& pack) {
        fs::path src = root / "scratch" / "src";
        fs::path out = root / "scratch" / "out";
        // Without this, files from an earlier call in the same test would end up in the new pack.
        fs::remove_all(src);
        fs::remove_all(out);
        for (const auto& [path, content] : files) writeFile(src / path, content);
        std::string error;
        native::update::VersionFile written;
        // A failed assertion leaves only this function; the caller goes on with both outputs as
        // they were.
        ASSERT_TRUE(native::update::buildPack(src, out, options, testKey(), error, &written))
            << error;
        versionText = readFile(out / options.versionFileName);
        pack = readFile(out / written.pack);
    }

    fs::path root;
};

}  // namespace updatetest

// HTTP against the tests' loopback server: answers, request shapes and every kind of failure,
// each request completing once on the main thread.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/MainQueue.h"
#include "engine/net/Http.h"
#include "support/TestHttpServer.h"

using namespace engine;

namespace {

using SeenRequest = testsupport::HttpRequest;
using testsupport::TestHttpServer;

// Sends requests from HttpClient to a server inside the test program, then checks what the
// callbacks received and what the server saw. Callbacks wait in the main queue until it is
// drained, so waitIdle() followed by drain() brings them in, as finish() does. answer() builds raw
// replies with or without a length, and Completions keeps each response with the thread it arrived
// on. The tests go from plain exchanges through failures and redirects to a client destroyed with
// requests still open.
testsupport::HttpAnswer answer(int status, const std::string& body, bool withLength = true) {
    std::string head = "HTTP/1.1 " + std::to_string(status) + " Status\r\nConnection: close\r\n";
    // Without this header the end of the body is marked by the closing of the connection.
    if (withLength) head += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    return testsupport::HttpAnswer::raw(head + "\r\n" + body);
}

// Collects completions and where they ran.
struct Completions {
    std::vector<HttpResponse> responses;
    std::vector<std::thread::id> threads;
    HttpClient::Callback callback() {
        // Captures this object, so it has to outlive the drain that delivers the responses.
        return [this](const HttpResponse& r) {
            responses.push_back(r);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

void finish(HttpClient& client) {
    // The order matters: draining first could miss a completion that is posted a moment later.
    client.waitIdle();
    mainQueue().drain();
}

TEST(Http, GetAndPostDeliverAnswersOnTheMainThread) {
    TestHttpServer server([](const SeenRequest& r) {
        if (r.target == "/missing") return answer(404, "no");
        if (r.method == "GET") return answer(200, "{\"1\":{\"name\":\"s1\"}}");
        return answer(200, "got " + r.body);
    });
    HttpClient client;
    Completions done;
    // Empties the shared queue, so that work left by an earlier test does not run in the drain
    // below.
    mainQueue().drain();

    client.get(server.url("/serverlist?ver=1"), done.callback());
    client.post(server.url("/GetIp.php"), "raw body", done.callback());
    client.post(server.url("/appidfa.php"), "idfa=ABC-123", done.callback(),
                "application/x-www-form-urlencoded");
    HttpRequest withHeaders;
    withHeaders.method = HttpRequest::Method::Post;
    withHeaders.url = server.url("/report");
    withHeaders.body = std::string(3000, 'e');  // big enough for curl to think of 100-continue
    withHeaders.headers = {"X-Role: hero"};
    client.send(withHeaders, done.callback());
    client.get(server.url("/missing"), done.callback());

    client.waitIdle();
    EXPECT_TRUE(done.responses.empty()) << "completions wait for the main thread";
    mainQueue().drain();
    ASSERT_EQ(done.responses.size(), 5u);
    for (auto id : done.threads) EXPECT_EQ(id, std::this_thread::get_id());

    // One worker serves them in any order: match answers by their bodies.
    auto body = [&](const std::string& text) {
        return std::count_if(done.responses.begin(), done.responses.end(),
                             [&](const HttpResponse& r) { return r.ok && r.body == text; });
    };
    EXPECT_EQ(body("{\"1\":{\"name\":\"s1\"}}"), 1);
    EXPECT_EQ(body("got raw body"), 1);
    EXPECT_EQ(body("got idfa=ABC-123"), 1);
    EXPECT_EQ(body("got " + std::string(3000, 'e')), 1);
    auto notFound = std::find_if(done.responses.begin(), done.responses.end(),
                                 [](const HttpResponse& r) { return r.body == "no"; });
    ASSERT_NE(notFound, done.responses.end());
    EXPECT_TRUE(notFound->ok) << "an error status is still an answer";
    EXPECT_EQ(notFound->status, 404);

    std::map<std::string, SeenRequest> seen;
    // Arrival order is not fixed, so requests are looked up by target, which includes the query
    // string. The five targets all differ.
    for (const auto& r : server.requests()) seen[r.target] = r;
    EXPECT_EQ(seen["/serverlist?ver=1"].method, "GET");
    const SeenRequest& raw = seen["/GetIp.php"];
    EXPECT_EQ(raw.method, "POST");
    EXPECT_EQ(raw.body, "raw body");
    // curl adds a form content type to a POST by itself, so a plain POST shows none only if the
    // client holds that header back.
    EXPECT_EQ(raw.headers.count("content-type"), 0u) << "no headers of ours on a plain POST";
    EXPECT_EQ(seen["/appidfa.php"].headers["content-type"], "application/x-www-form-urlencoded");
    // Not const, because operator[] on the headers may add an entry.
    SeenRequest& report = seen["/report"];
    EXPECT_EQ(report.headers["x-role"], "hero");
    EXPECT_EQ(report.headers.count("expect"), 0u);
    EXPECT_EQ(report.headers.count("content-type"), 0u);
}

TEST(Http, FailuresCompleteOnceWithAReason) {
    // A port with nothing listening: bound, then closed.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address asks for port 0, so the system picks a free port, and getsockname() below
    // tells which one.
    bind(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    getsockname(probe, reinterpret_cast<sockaddr*>(&addr), &len);
    close(probe);
    std::string refusedUrl = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/";

    // The handler needs the server that is still being built around it. It captures this pointer
    // by reference, and the pointer is set before the first request is sent.
    TestHttpServer* self = nullptr;
    TestHttpServer server(
        [&self](const SeenRequest& r) {
            // Keeps this answer back until release(), so the request can end only by its time-out.
            if (r.target == "/slow") self->hold();
            if (r.target == "/big") return answer(200, std::string(5000, 'b'));
            if (r.target == "/big-unsized") return answer(200, std::string(5000, 'b'), false);
            return answer(200, "small");
        },
        testsupport::Serving::Concurrently);
    self = &server;

    HttpClient client;
    client.setMaxResponseBytes(1000);
    struct Case {
        const char* name;
        std::string url;
        double timeout;
        const char* reason;
    };
    // The two over-size cases meet the limit in different ways: one announces its 5000 bytes in
    // the header, the other shows its size only as the body comes in.
    const Case cases[] = {
        {"time-out", server.url("/slow"), 0.2, "timed out"},
        {"over-size answer with a length", server.url("/big"), 0, "larger than 1000"},
        {"over-size answer without a length", server.url("/big-unsized"), 0, "larger than 1000"},
        {"refused connection", refusedUrl, 0, ""},
        {"malformed url", "http://[::1", 0, ""},
        {"other protocol", "file:///etc/hostname", 0, ""},
    };
    std::map<std::string, std::vector<HttpResponse>> results;
    for (const auto& c : cases) {
        HttpRequest request;
        request.url = c.url;
        request.timeoutSeconds = c.timeout;
        // Copies the name's pointer instead of capturing the loop variable, as the callbacks run
        // in the drain after the loop.
        client.send(request, [&results, name = c.name](const HttpResponse& r) {
            results[name].push_back(r);
        });
    }
    client.waitIdle();
    mainQueue().drain();
    // Lets the held /slow handler go. The client is idle by now, so that request has already
    // completed.
    server.release();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Exactly one completion is due for each case, also where no connection can be made at
        // all, as with the malformed url.
        ASSERT_EQ(results[c.name].size(), 1u);
        const HttpResponse& r = results[c.name][0];
        EXPECT_FALSE(r.ok);
        EXPECT_FALSE(r.error.empty());
        EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
        EXPECT_EQ(r.body, "");
    }

    // The cap is on the answer only: a small answer still passes.
    Completions small;
    client.get(server.url("/small"), small.callback());
    finish(client);
    ASSERT_EQ(small.responses.size(), 1u);
    EXPECT_TRUE(small.responses[0].ok);
}

TEST(Http, RedirectsAreFollowedWithinLimitsAndOverHttpOnly) {
    auto redirect = [](const std::string& to) {
        return testsupport::HttpAnswer::raw(
            "HTTP/1.1 302 Found\r\nConnection: close\r\nLocation: " + to +
            "\r\nContent-Length: 0\r\n\r\n");
    };
    TestHttpServer* self = nullptr;
    TestHttpServer server([&](const SeenRequest& r) {
        if (r.target == "/moved") return redirect(self->url("/final"));
        if (r.target == "/loop") return redirect(self->url("/loop"));
        if (r.target == "/to-file") return redirect("file:///etc/hostname");
        // Sends the method back, so the body shows that the redirected request arrived as a GET.
        return answer(200, "final " + r.method);
    });
    self = &server;
    HttpClient client;
    struct Case {
        const char* path;
        bool ok;
        const char* text;  // the body when ok, else a part of the reason
    };
    const Case cases[] = {
        {"/moved", true, "final GET"},
        {"/loop", false, "redirect"},
        {"/to-file", false, ""},
    };
    std::map<std::string, std::vector<HttpResponse>> results;
    for (const auto& c : cases) {
        // The case is copied into the callback, which runs in finish() after the loop is over.
        client.get(server.url(c.path),
                   [&results, c](const HttpResponse& r) { results[c.path].push_back(r); });
    }
    finish(client);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_EQ(results[c.path].size(), 1u);
        const HttpResponse& r = results[c.path][0];
        EXPECT_EQ(r.ok, c.ok) << r.error;
        if (c.ok) {
            EXPECT_EQ(r.status, 200);
            EXPECT_EQ(r.body, c.text);
        } else {
            // The loop is stopped by the client, since the server would go on redirecting for as
            // long as it is asked.
            EXPECT_NE(r.error.find(c.text), std::string::npos) << r.error;
            EXPECT_EQ(r.body, "");
        }
    }
    // The client's answer does not tell how many rounds were made, so the server's list is
    // counted.
    auto seen = server.requests();
    EXPECT_EQ(std::count_if(seen.begin(), seen.end(),
                            [](const SeenRequest& r) { return r.target == "/loop"; }),
              6)
        << "the first request and five redirects";
}

TEST(Http, RequestsStillRunningWhenTheClientGoesCompleteAsCancelled) {
    TestHttpServer* self = nullptr;
    TestHttpServer server(
        [&self](const SeenRequest&) {
            // Holds both requests without an answer until release(), so neither can succeed while
            // the client lives.
            self->hold();
            return answer(200, "late");
        },
        testsupport::Serving::Concurrently);
    self = &server;
    // Declared outside the client's block, because the completions are delivered after the client
    // is gone.
    Completions done;
    {
        HttpClient client;
        // Far longer than the test takes, so the completions have to come from the client's end
        // and not from a time-out.
        client.setDefaultTimeout(60);
        client.get(server.url("/held"), done.callback());
        client.get(server.url("/queued"), done.callback());
    }
    // Comes after the client's end. Released earlier, the "late" answers could arrive before the
    // requests are cancelled.
    server.release();
    mainQueue().drain();
    ASSERT_EQ(done.responses.size(), 2u);
    for (const auto& r : done.responses) {
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, "cancelled");
    }
    // A second drain must bring nothing new: a cancelled request does not complete again when its
    // answer is let go.
    mainQueue().drain();
    EXPECT_EQ(done.responses.size(), 2u);
}

}  // namespace

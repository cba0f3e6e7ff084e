/*
 * Hands requests from the calling threads to one worker thread, which drives them all through a
 * single curl multi handle. send() queues a transfer and wakes the worker; run() takes the queue,
 * start() sets up a curl handle for each transfer, and finish() posts the outcome to the main
 * queue and counts the request as done. The mutex guards the queue, the count, the stop flag and
 * the settings, while the running transfers belong to the worker alone. Shutdown has to stop and
 * join the worker before the multi handle is freed.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"

namespace engine {

// One request from send() to finish(). curl keeps plain pointers to this object, its error buffer
// and its request body, so it must stay at one address while its handle lives; the lists therefore
// hold it by unique_ptr.
struct HttpClient::Transfer {
    HttpRequest request;
    Callback done;
    size_t maxBytes = 0;
    double timeout = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    bool oversize = false;
    char errorText[CURL_ERROR_SIZE] = {};

    // The handle goes before the header list it refers to. A handle added to the multi handle must
    // have been removed from it by now.
    ~Transfer() {
        if (easy) curl_easy_cleanup(easy);
        curl_slist_free_all(headers);
    }
};

size_t HttpClient::onData(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // Checked before appending, so the body never outgrows the cap, even when the server announces
    // no length. With a cap of 10 and 6 bytes held, 4 more are accepted and 5 are refused.
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->oversize = true;
        return 0;  // makes curl stop the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

namespace {

void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

HttpClient::HttpClient() {
    globalInit();
    // The queue must outlive the client: stopping still posts completions to it.
    mainQueue();
    multi_ = curl_multi_init();
    // Started last, because run() uses the multi handle at once.
    worker_ = std::thread([this] { run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Ends the worker's poll, which could otherwise delay the shutdown by up to a second.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::send(HttpRequest request, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    transfer->done = std::move(done);
    {
        std::lock_guard lock(mutex_);
        transfer->maxBytes = maxResponseBytes_;
        // The limits are copied here, so a later change of the settings leaves this request alone.
        // A time-out of zero or less takes the default.
        transfer->timeout = transfer->request.timeoutSeconds > 0 ? transfer->request.timeoutSeconds
                                                                 : defaultTimeout_;
        // Counted under the same lock that queues it, so waitIdle() cannot see a queued request as
        // finished.
        ++unfinished_;
        queued_.push_back(std::move(transfer));
    }
    // A wake-up sent while the worker is not polling is kept by curl and ends its next poll at
    // once, so the request is not left waiting.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::get(const std::string& url, Callback done) {
    HttpRequest request;
    request.url = url;
    send(std::move(request), std::move(done));
}

void HttpClient::post(const std::string& url, const std::string& body, Callback done,
                      const std::string& contentType) {
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = url;
    request.body = body;
    request.contentType = contentType;
    send(std::move(request), std::move(done));
}

void HttpClient::setDefaultTimeout(double seconds) {
    std::lock_guard lock(mutex_);
    if (seconds > 0) defaultTimeout_ = seconds;
}

double HttpClient::defaultTimeout() const {
    std::lock_guard lock(mutex_);
    return defaultTimeout_;
}

void HttpClient::setMaxResponseBytes(size_t bytes) {
    std::lock_guard lock(mutex_);
    maxResponseBytes_ = bytes;
}

size_t HttpClient::maxResponseBytes() const {
    std::lock_guard lock(mutex_);
    return maxResponseBytes_;
}

void HttpClient::waitIdle() {
    std::unique_lock lock(mutex_);
    // Answers have been posted by then, but their callbacks may not have run yet. Requests sent
    // during the wait prolong it.
    idle_.wait(lock, [this] { return unfinished_ == 0; });
}

void HttpClient::start(std::unique_ptr<Transfer> transfer) {
    Transfer* t = transfer.get();
    CURL* easy = curl_easy_init();
    if (!easy) {
        // The transfer is still owned by this function and is freed on return; finish() has moved
        // the callback out by then.
        finish(t, {false, 0, {}, "cannot create a transfer"});
        return;
    }
    t->easy = easy;
    const HttpRequest& r = t->request;
    curl_easy_setopt(easy, CURLOPT_URL, r.url.c_str());
    // Lets run() get from a finished curl handle back to its transfer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, t);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorText);
    // Keeps curl from using signals for time-outs, which does not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Rounded up because curl reads 0 as no limit of ours: 0.0004 s becomes 1 ms, not 0.
    auto timeoutMs = static_cast<long>(std::ceil(t->timeout * 1000.0));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Fails early when the server announces too large a body; onData() covers the rest.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->maxBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t);
    if (r.method == HttpRequest::Method::Post) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets the body contain zero bytes. curl does not copy the body set
        // below, so it must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, r.body.data());
        // curl would add a form content type and "Expect: 100-continue" on its own; a POST
        // carries only the headers its caller asked for.
        t->headers = curl_slist_append(t->headers, "Expect:");
        if (r.contentType.empty()) t->headers = curl_slist_append(t->headers, "Content-Type:");
    }
    if (!r.contentType.empty()) {
        t->headers = curl_slist_append(t->headers, ("Content-Type: " + r.contentType).c_str());
    }
    for (const auto& line : r.headers) t->headers = curl_slist_append(t->headers, line.c_str());
    if (t->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);

    CURLMcode rc = curl_multi_add_handle(static_cast<CURLM*>(multi_), easy);
    if (rc != CURLM_OK) {
        finish(t, {false, 0, {}, curl_multi_strerror(rc)});
        return;
    }
    running_.push_back(std::move(transfer));
}

void HttpClient::finish(Transfer* transfer, HttpResponse response) {
    if (!response.ok) {
        // A query may carry credentials: only the address and the path are logged.
        const std::string& url = transfer->request.url;
        logInfo("http", url.substr(0, url.find('?')), " failed: ", response.error);
    }
    // Posted before the count drops, so that whoever waitIdle() releases finds the completion
    // already queued. The closure owns the callback and the response and needs neither the
    // transfer nor the client.
    mainQueue().post([done = std::move(transfer->done), response = std::move(response)] {
        if (done) guarded("http answer", [&] { done(response); });
    });
    {
        std::lock_guard lock(mutex_);
        --unfinished_;
    }
    idle_.notify_all();
}

void HttpClient::run() {
    auto* multi = static_cast<CURLM*>(multi_);
    for (;;) {
        std::deque<std::unique_ptr<Transfer>> incoming;
        bool stopping;
        {
            std::lock_guard lock(mutex_);
            // The whole queue is taken at once so that the work below runs unlocked; finish()
            // locks the same mutex and would deadlock otherwise.
            incoming.swap(queued_);
            stopping = stopping_;
        }
        if (stopping) {
            for (auto& t : incoming) finish(t.get(), {false, 0, {}, "cancelled"});
            for (auto& t : running_) {
                // curl wants a handle removed from the multi handle before it is cleaned up, which
                // clearing the list does.
                curl_multi_remove_handle(multi, t->easy);
                finish(t.get(), {false, 0, {}, "cancelled"});
            }
            running_.clear();
            return;
        }
        for (auto& t : incoming) start(std::move(t));

        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied now, since removing the handle below invalidates the message.
            CURLcode result = msg->data.result;
            HttpResponse response;
            if (result == CURLE_OK) {
                // An error status counts as an answer too: a 404 gives ok = true and status = 404.
                response.ok = true;
                curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &response.status);
                response.body = std::move(t->body);
            } else if (t->oversize || result == CURLE_FILESIZE_EXCEEDED) {
                // For a body cut off by onData() curl reports just a write error, so the flag
                // tells the real cause.
                response.error = concat("answer larger than ", t->maxBytes, " bytes");
            } else if (result == CURLE_OPERATION_TIMEDOUT) {
                response.error = concat("timed out after ", t->timeout, " s");
            } else {
                response.error = t->errorText[0] ? t->errorText : curl_easy_strerror(result);
            }
            curl_multi_remove_handle(multi, t->easy);
            finish(t, std::move(response));
            // Frees the transfer and its handle, so this must come after the last use of t.
            running_.erase(std::find_if(running_.begin(), running_.end(),
                                        [t](const auto& p) { return p.get() == t; }));
        }
        // Sleeps until there is network activity, a wake-up, a curl timer or one second has
        // passed, so an idle worker does not spin.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
}

HttpClient& http() {
    static HttpClient instance;
    return instance;
}

}  // namespace engine

/*
 * Runs web requests through libcurl's multi interface, moving them forward when poll is called.
 * start wraps a request in a CurlTransfer and adds its easy handle to the shared multi handle;
 * curl's callbacks then collect the body and the reason phrase. poll turns each finished transfer
 * into a completion, queues it, and hands the queued results to their requests at the end. A
 * request is therefore either in transfers or in finished while it waits, and cancel and dropAll
 * have to clear both.
 */
#include "engine/backends/curl/CurlHttpClient.h"

#include "engine/net/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>
#include <string_view>

namespace Engine {
namespace {

// curl's global setup has to come before its other calls; call_once runs it a single time even if
// clients are constructed on several threads.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Line endings are cut from the back as well, because curl passes header lines with theirs. The
// result still points into the caller's buffer.
std::string_view trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

} // namespace

// One transfer with its request, curl handles and collected reply. curl holds raw pointers to this
// object and its errorBuffer, so it must stay at one address; owning it by unique_ptr allows the
// transfers vector to grow without moving it.
struct CurlTransfer {
    std::shared_ptr<WebRequest> request;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    std::string reason;
    bool isTooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle goes before the header list it refers to. If it was added to the multi
    // handle, Impl::remove has to take it out first.
    ~CurlTransfer() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }

    static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<CurlTransfer*>(self);
        std::size_t bytes = size * count;
        // Checked before appending, so the stored body never exceeds the limit; a body of exactly
        // maxBodyBytes still passes.
        if (transfer->body.size() + bytes > WebRequest::maxBodyBytes) {
            // Lets classify tell this stop from other write errors.
            transfer->isTooLarge = true;
            return 0; // any other count than the one given stops the transfer
        }
        transfer->body.append(data, bytes);
        return bytes;
    }

    // Keeps the reason phrase of the last status line ("HTTP/1.1 404 Not Found").
    static std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<CurlTransfer*>(self);
        std::size_t bytes = size * count;
        std::string_view line(data, bytes);
        if (line.rfind("HTTP/", 0) == 0) {
            std::string_view rest = line;
            auto afterVersion = rest.find(' ');
            // Interim replies such as 100 Continue bring status lines of their own, so an earlier
            // phrase is cleared whenever a new one arrives.
            transfer->reason.clear();
            if (afterVersion != std::string_view::npos) {
                // "HTTP/1.1 404 Not Found" leaves "404 Not Found" here, and the text after its
                // first space is the phrase. "HTTP/2 404" leaves "404", which has no space, so the
                // reason stays empty.
                rest = trim(rest.substr(afterVersion + 1));
                auto afterStatus = rest.find(' ');
                if (afterStatus != std::string_view::npos) transfer->reason = std::string(trim(rest.substr(afterStatus + 1)));
            }
        }
        // Returning any other count would make curl abort the transfer.
        return bytes;
    }
};

struct CurlHttpClient::Impl {
    Options options;
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<CurlTransfer>> transfers;
    struct Finished {
        std::shared_ptr<WebRequest> request;
        WebRequest::Completion completion;
    };
    std::vector<Finished> finished;

    // Erasing destroys the transfer and its easy handle, so the handle leaves the multi handle
    // first. Later transfers move down one index.
    void remove(std::size_t index) {
        curl_multi_remove_handle(multi, transfers[index]->easy);
        transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(index));
    }

    // Turns curl's result code into a completion. It moves the body out and reads the easy handle,
    // so it must run once, before remove. The response code stays 0 if no reply came.
    WebRequest::Completion classify(CurlTransfer& transfer, CURLcode code) {
        WebRequest::Completion completion;
        long status = 0;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
        completion.responseCode = status;
        if (code == CURLE_OK) {
            completion.text = std::move(transfer.body);
            // CURLE_OK only says that the exchange finished, so the status decides. Redirects are
            // not followed, so a 301 also ends here, as "HTTP/1.1 301 Moved Permanently" when the
            // reply gave no phrase. The body is kept in either case.
            if (status >= 300) {
                std::string reason = transfer.reason.empty() ? standardReason(status) : transfer.reason;
                completion.result = WebRequest::Result::protocolError;
                completion.error = "HTTP/1.1 " + std::to_string(status) + (reason.empty() ? "" : " " + reason);
            } else {
                completion.result = WebRequest::Result::success;
            }
        } else if (code == CURLE_WRITE_ERROR && transfer.isTooLarge) {
            completion.result = WebRequest::Result::dataProcessingError;
            completion.error = "Reply body is larger than 4 MiB";
            completion.bodyError = completion.error;
        } else {
            completion.result = WebRequest::Result::connectionError;
            // curl does not fill the buffer for every failure; the general text for the code then
            // takes its place.
            completion.error = transfer.errorBuffer[0] != '\0' ? std::string(transfer.errorBuffer)
                                                               : std::string(curl_easy_strerror(code));
        }
        return completion;
    }
};

CurlHttpClient::CurlHttpClient() : CurlHttpClient(Options{}) {}

CurlHttpClient::CurlHttpClient(Options options) : impl_(std::make_unique<Impl>()) {
    initCurlOnce();
    impl_->options = options;
    impl_->multi = curl_multi_init();
    impl_->transfers.reserve(16);
    impl_->finished.reserve(16);
}

CurlHttpClient::~CurlHttpClient() {
    // The easy handles must be out of the multi handle before that is cleaned up.
    dropAll();
    curl_multi_cleanup(impl_->multi);
}

// Prepares the transfer and adds it to the multi handle; the exchange itself advances in poll. If
// setup fails, the request is completed inside this call, so a caller must be ready for that
// before start returns.
void CurlHttpClient::start(const std::shared_ptr<WebRequest>& request) {
    auto transfer = std::make_unique<CurlTransfer>();
    transfer->request = request;
    CURL* easy = curl_easy_init();
    if (!easy) {
        request->complete({WebRequest::Result::connectionError, "Could not start a transfer", 0, {}, {}});
        return;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, request->getUrl().c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Signals act on the whole process, so curl is kept from using them for its timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Limits the whole transfer, connecting included, not just the wait for the first byte.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, impl_->options.backstopTimeoutMilliseconds);
    // Loopback never goes through a proxy, whatever the environment says.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    // curl would add "Expect: 100-continue" to larger bodies; our servers get no such header.
    transfer->headers = curl_slist_append(transfer->headers, "Expect:");
    if (request->getMethod() == WebRequest::Method::post) {
        std::string contentType = "Content-Type: " + request->getContentType();
        transfer->headers = curl_slist_append(transfer->headers, contentType.c_str());
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The request owns its body and outlives the transfer.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request->getBody().size()));
        // curl keeps this pointer without copying the data. The explicit size lets the body hold
        // zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request->getBody().data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    // Set once the list is complete for either method. curl does not copy it, so the transfer
    // keeps it until the easy handle is gone.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    // On failure the local unique_ptr frees the handle and headers on return; nothing has entered
    // transfers yet.
    if (CURLMcode added = curl_multi_add_handle(impl_->multi, easy); added != CURLM_OK) {
        request->complete({WebRequest::Result::connectionError, curl_multi_strerror(added), 0, {}, {}});
        return;
    }
    impl_->transfers.push_back(std::move(transfer));
}

// Drops the request without completing it. The finished queue is searched too, because a
// completion run by poll may cancel a request whose own result is already waiting there.
void CurlHttpClient::cancel(WebRequest& request) {
    auto& transfers = impl_->transfers;
    for (std::size_t i = 0; i < transfers.size(); ++i) {
        if (transfers[i]->request.get() == &request) {
            impl_->remove(i);
            break;
        }
    }
    std::erase_if(impl_->finished, [&](const Impl::Finished& f) { return f.request.get() == &request; });
}

void CurlHttpClient::poll() {
    Impl& impl = *impl_;
    if (impl.transfers.empty()) return;
    if (impl.options.maxPollWaitMilliseconds > 0) {
        // Returns early when a socket becomes active, so the setting is an upper bound on the
        // wait; at 0 poll does not wait here.
        curl_multi_poll(impl.multi, nullptr, 0, impl.options.maxPollWaitMilliseconds, nullptr);
    }
    int running = 0;
    curl_multi_perform(impl.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // Copied out now because the message is no longer valid once remove has taken its handle
        // out.
        CURLcode code = message->data.result;
        for (std::size_t i = 0; i < impl.transfers.size(); ++i) {
            CurlTransfer& transfer = *impl.transfers[i];
            if (transfer.easy != message->easy_handle) continue;
            // The queue entry takes its own share of the request, which keeps it alive when remove
            // destroys the transfer.
            impl.finished.push_back({transfer.request, impl.classify(transfer, code)});
            impl.remove(i);
            break;
        }
    }
    // Completions resume game code, which may start or abort requests: they run only after
    // curl's message queue has been read to its end.
    while (!impl.finished.empty()) {
        // Taken off the queue before complete runs, since that code may call cancel or dropAll and
        // change the queue. The local entry also keeps the request alive during the call.
        Impl::Finished next = std::move(impl.finished.front());
        impl.finished.erase(impl.finished.begin());
        next.request->complete(std::move(next.completion));
    }
}

// Detaches the requests while both lists are still whole, then empties them without completing
// anything. Transfers are removed from the back, so no others need to shift.
void CurlHttpClient::dropAll() {
    for (auto& transfer : impl_->transfers) transfer->request->detachFromClient();
    for (auto& finished : impl_->finished) finished.request->detachFromClient();
    while (!impl_->transfers.empty()) impl_->remove(impl_->transfers.size() - 1);
    impl_->finished.clear();
}

// Results waiting in finished are not counted.
std::size_t CurlHttpClient::getActiveCount() const { return impl_->transfers.size(); }

// Supplies the phrase when the reply had none, as with HTTP/2. An unlisted status gives an empty
// string, and classify then writes just the number, as in "HTTP/1.1 418".
const char* CurlHttpClient::standardReason(long status) {
    switch (status) {
    case 300: return "Multiple Choices";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 402: return "Payment Required";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 406: return "Not Acceptable";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 410: return "Gone";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Entity";
    case 429: return "Too Many Requests";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    default: return "";
    }
}

} // namespace Engine

/*
 * Serves canned bytes over real loopback TCP. The constructor opens the port and starts one
 * thread, which takes connections one after another: it reads a request to its end, copies the
 * current reply, sends it and closes the connection. The test's thread and the serving thread
 * share the reply under a mutex and the stop flag as an atomic.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace TestSupport {

// A loopback server that answers every request with the exact bytes the test sets, for
// replies a well-behaved server library would never write (control bytes in the status line).
class RawHttpServer {
public:
    RawHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // Port 0, left by the zeroed address, makes the kernel pick a free port; getsockname then
        // writes the chosen one back for url().
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 8) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (listener_ >= 0) ::close(listener_);
            throw std::runtime_error("RawHttpServer: cannot listen on loopback");
        }
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { run(); });
    }
    ~RawHttpServer() {
        // The flag goes up first, so that the loop ends when the shutdown makes accept4 fail. The
        // join comes before the close so that the thread never uses a closed descriptor.
        isStopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    RawHttpServer(const RawHttpServer&) = delete;
    RawHttpServer& operator=(const RawHttpServer&) = delete;

    void setReply(std::string bytes) {
        std::lock_guard lock(mutex_);
        reply_ = std::move(bytes);
    }
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    void run() {
        while (!isStopping_) {
            const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
            if (connection < 0) continue;
            // The request is drained before the reply, since closing a socket with unread input
            // can reset the connection and lose the bytes sent.
            readRequest(connection);
            std::string reply;
            {
                std::lock_guard lock(mutex_);
                reply = reply_;
            }
            std::string_view rest = reply;
            while (!rest.empty()) {
                // send may take only part of the bytes, and MSG_NOSIGNAL turns a client that has
                // gone into an error instead of a SIGPIPE.
                const ssize_t sent = ::send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
                if (sent <= 0) break;
                rest.remove_prefix(static_cast<std::size_t>(sent));
            }
            ::close(connection);
        }
    }

    // The headers, then as many body bytes as Content-Length says.
    static void readRequest(int connection) {
        std::string request;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        std::size_t total = 0;
        while (true) {
            const ssize_t count = ::recv(connection, buffer, sizeof buffer, 0);
            if (count <= 0) return;
            request.append(buffer, static_cast<std::size_t>(count));
            if (headerEnd == std::string::npos) {
                // Searching all the bytes so far finds a blank line split between two reads.
                headerEnd = request.find("\r\n\r\n");
                if (headerEnd == std::string::npos) continue;
                std::size_t length = 0;
                const std::size_t at = request.find("Content-Length:");
                if (at != std::string::npos && at < headerEnd) length = std::stoul(request.substr(at + 15));
                // With the blank line found at 60 and a Content-Length of 5, total is 60 + 4 + 5 =
                // 69 bytes.
                total = headerEnd + 4 + length;
            }
            if (request.size() >= total) return;
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> isStopping_{false};
    std::mutex mutex_;
    std::string reply_;
    std::thread thread_;
};

} // namespace TestSupport

#pragma once

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

namespace TestSupport {

// A real HTTP server for one test, on 127.0.0.1 at a port the system picks. Routes are set on
// server() before start(); the destructor releases held handlers and stops it.
class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return server_; }

    void start() {
        port_ = server_.bind_to_any_port("127.0.0.1");
        if (port_ <= 0) throw std::runtime_error("LocalHttpServer: no free loopback port");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 5000 && !server_.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (!server_.is_running()) throw std::runtime_error("LocalHttpServer: did not start");
    }

    void stop() {
        release();
        if (thread_.joinable()) {
            server_.stop();
            thread_.join();
        }
    }

    int port() const { return port_; }
    std::string url(const std::string& path = "") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    // For a handler that must not answer: waits until the test releases it, at most the bound.
    void hold(std::chrono::milliseconds bound = std::chrono::seconds(20)) {
        std::unique_lock lock(mutex_);
        ++heldCount_;
        condition_.notify_all();
        condition_.wait_for(lock, bound, [this] { return isReleased_; });
        --heldCount_;
    }
    void release() {
        std::lock_guard lock(mutex_);
        isReleased_ = true;
        condition_.notify_all();
    }
    int heldCount() {
        std::lock_guard lock(mutex_);
        return heldCount_;
    }

    // A loopback port on which nothing listens (bound, then closed again).
    static int closedPort() {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof(address);
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            if (fd >= 0) ::close(fd);
            throw std::runtime_error("LocalHttpServer: cannot find a closed port");
        }
        ::close(fd);
        return ntohs(address.sin_port);
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::mutex mutex_;
    std::condition_variable condition_;
    bool isReleased_ = false;
    int heldCount_ = 0;
};

} // namespace TestSupport

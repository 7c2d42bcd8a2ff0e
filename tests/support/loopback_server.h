/*
 * Listens on a free local port and serves its replies from a thread of its own, one connection at
 * a time, so a test can point a client at Url and count its Requests. Replies are sent as they
 * stand, so each must be a whole HTTP response.
 */
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

/// A web server on this machine that answers each request with the next of its replies, then repeats the last.
class LoopbackServer {
public:
    explicit LoopbackServer(std::vector<std::string> answers) : replies(std::move(answers)) {
        setenv("no_proxy", "127.0.0.1", 1);
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), length), 0);
        listen(listener, 1);
        // The port was left at 0 for the system to choose; this reads back the chosen one for Url.
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        thread = std::thread([this] { Serve(); });
    }
    ~LoopbackServer() {
        shutdown(listener, SHUT_RDWR);  // ends the wait for a client
        thread.join();
        // Closed only after the join, when the thread no longer uses it.
        close(listener);
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)); }
    std::size_t Requests() const { return requests; }

private:
    void Serve() {
        for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            char request[1024];
            recv(client, request, sizeof request, 0);
            // With two replies, a third request has index 2 and gets number 1 again. There must be
            // at least one reply.
            const std::string& reply = replies[std::min(requests++, replies.size() - 1)];
            send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        }
    }

    const std::vector<std::string> replies;
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    // Counted on the server's thread and read on the test's.
    std::atomic<std::size_t> requests = 0;
    std::thread thread;
};

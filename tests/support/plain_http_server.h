#pragma once

#include "support/loopback_server.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

namespace test {

/// An HTTP/1.1 server on 127.0.0.1 that takes bodies exactly as they come, whatever their "Content-Encoding" says: the
/// publisher's backend reads a plain body marked gzip. One exchange for each connection.
class PlainHttpServer {
public:
    using Handler = LoopbackServer::Handler;

    PlainHttpServer();
    PlainHttpServer(const PlainHttpServer&) = delete;
    PlainHttpServer& operator=(const PlainHttpServer&) = delete;
    ~PlainHttpServer();

    void On(std::string method, std::string path, Handler handler);
    /// A fixed reply.
    void On(std::string method, std::string path, Reply reply);
    std::string Url(std::string_view path = "") const;
    /// Every request so far, in order of arrival.
    std::vector<Received> Requests();

private:
    void Accept();
    void Serve(int connection);
    Reply Answer(const Received& request);

    int _listener = -1;
    int _wakeRead = -1, _wakeWrite = -1;
    int _port = 0;
    std::thread _acceptor;
    std::mutex _mutex;
    std::condition_variable _stopping;
    bool _isStopping = false;
    std::vector<std::thread> _connections;
    std::map<std::pair<std::string, std::string>, Handler> _handlers;
    std::vector<Received> _requests;
};

}  // namespace test

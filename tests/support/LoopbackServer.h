// A small web server on 127.0.0.1 for tests. It has no thread: it moves on once in each frame of the running engine.
#pragma once

#include "engine/routines/Routine.h"

#include <limits>
#include <map>
#include <string>
#include <vector>

struct ssl_ctx_st;

namespace Testing {

class LoopbackServer final : public Engine::Tracked {
public:
    enum class Security { None, SelfSignedTls };

    struct Answer {
        std::string body;
        int status = 200;
        // Whole lines, each ending in "\r\n".
        std::string headers;
        // The server holds the rest of the body back until the test raises this.
        std::size_t bytesAllowed = std::numeric_limits<std::size_t>::max();
    };

    struct Request {
        // The request line and the headers.
        std::string head;
        std::string body;
    };

    explicit LoopbackServer(Security security = Security::None);
    ~LoopbackServer() override;

    std::string Url(const std::string& path) const;

    // By path; any other gets a 404.
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;

private:
    class Connection;

    Engine::Routine IEServe();
    // Whether the connection has ended.
    bool Serve(Connection& connection);

    std::shared_ptr<ssl_ctx_st> _tls;
    int _socket;
    int _port = 0;
    std::vector<std::unique_ptr<Connection>> _connections;
};

} // namespace Testing

// The HTTP client. It speaks only http and https, and never blocks: a transfer moves on each time it is polled.
#pragma once

#include "engine/routines/Waits.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct CertificateData {
    // The server's certificate, DER-encoded.
    std::string bytes;
    // The verdict of the standard validation: a chain to a trusted root, within its dates.
    bool isTrusted = false;
};

// Has the last word on a server's certificate. One issued for another host is refused whatever the handler says.
class CertificateHandler {
public:
    virtual ~CertificateHandler() = default;
    virtual bool ValidateCertificate(const CertificateData& certificateData) = 0;
};

struct HttpHeader {
    std::string name;
    std::string value;
};

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<HttpHeader> headers;
    std::string body;
    // Without one, the standard validation decides.
    std::shared_ptr<CertificateHandler> certificateHandler;
    // A longer answer is cut off as a connection error.
    std::size_t maxResponseSize = std::numeric_limits<std::size_t>::max();
};

// A protocol error is an answer with a status of 400 or above.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError };

struct HttpResponse {
    HttpResult result = HttpResult::InProgress;
    int status = 0;
    // What has arrived so far.
    std::string body;
    std::string error;
};

// One request on its way. Destroying it gives the request up.
class HttpTransfer final {
public:
    explicit HttpTransfer(HttpRequest request);
    ~HttpTransfer();

    // Sends and receives what can be without waiting, and tells whether the transfer has ended.
    bool Poll();
    // For `co_await`: polls once a frame until it has.
    Until UntilDone();

    const HttpResponse& Response() const;

private:
    class Connection;
    std::unique_ptr<Connection> _connection;
};

} // namespace Engine

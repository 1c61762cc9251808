/*
 * Answers HTTP requests on the loopback address from within the test's own thread. A routine wakes
 * once a frame, accepts at most one new client and serves each open connection as far as it can go
 * without waiting. A connection first gathers its request, then is sent the answer set for its
 * path, over as many frames as that takes. With TLS the same bytes pass through an added layer, so
 * the serving code does not differ.
 */
#include "support/LoopbackServer.h"

#include "engine/routines/Waits.h"

#include <fmt/format.h>
#include <openssl/err.h>
#include <openssl/ssl.h>

#include <array>
#include <csignal>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <optional>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

constexpr const char* HOST = "127.0.0.1";
constexpr long CERTIFICATE_LIFE_SECONDS = 3600;

std::shared_ptr<SSL_CTX> MakeSelfSignedTls()
{
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(HOST), -1, -1, 0);
    // The subject is its own issuer, and the certificate is signed below with its own key, which
    // is what makes it self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from an hour ago to an hour from now.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -CERTIFICATE_LIFE_SECONDS);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), CERTIFICATE_LIFE_SECONDS);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    std::shared_ptr<SSL_CTX> tls(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free);
    // Serve builds the answer anew each frame, so a write that is tried again comes from another
    // address, which OpenSSL refuses without the second mode. The first lets a write end with only
    // part of the bytes sent.
    SSL_CTX_set_mode(tls.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // The context takes its own references to the certificate and the key, so the local owners may
    // release theirs on return.
    SSL_CTX_use_certificate(tls.get(), certificate.get());
    SSL_CTX_use_PrivateKey(tls.get(), key.get());
    return tls;
}

// Nothing until all of it has arrived.
std::optional<LoopbackServer::Request> ParseRequest(const std::string& received)
{
    constexpr std::string_view END_OF_HEAD = "\r\n\r\n";
    constexpr std::string_view LENGTH = "Content-Length: ";
    const std::size_t end = received.find(END_OF_HEAD);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    // The blank line belongs to the head, and whatever follows it is the body so far.
    const std::size_t headSize = end + END_OF_HEAD.size();
    LoopbackServer::Request request{received.substr(0, headSize), received.substr(headSize)};
    const std::size_t length = request.head.find(LENGTH);
    // Without a length the request is complete at the end of its head. With "Content-Length: 5"
    // and three bytes of body there is nothing yet, and the whole text is parsed again on a later
    // frame.
    if (length != std::string::npos && request.body.size() < std::stoul(request.head.substr(length + LENGTH.size()))) {
        return std::nullopt;
    }
    return request;
}

} // namespace

class LoopbackServer::Connection final {
public:
    Connection(int socket, SSL_CTX* tls) : _stream(BIO_new_socket(socket, BIO_CLOSE), &BIO_free_all)
    {
        // Frames pass in no time here, so nothing may be held back to fill a packet.
        const int on = 1;
        setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        if (tls != nullptr) {
            // The TLS layer, in the server's role because of the 0, goes on top of the socket's.
            // The pointer then owns the whole chain, and freeing it closes the socket as well.
            _stream.reset(BIO_push(BIO_new_ssl(tls, 0), _stream.release()));
        }
    }

    // Whether the client is still there.
    bool Receive()
    {
        std::array<char, 4096> block{};
        std::size_t count = 0;
        while (BIO_read_ex(_stream.get(), block.data(), block.size(), &count) == 1) {
            received.append(block.data(), count);
        }
        // The loop ends when a read yields nothing. A retry means only that no more bytes have
        // come yet, and anything else that the client has closed or the connection failed.
        return BIO_should_retry(_stream.get()) != 0;
    }

    // Sends what has not yet been sent of these bytes.
    void Send(std::string_view bytes)
    {
        std::size_t count = 0;
        // Makes one attempt for each call. What the socket does not take stays for the next frame,
        // counted from `sent`.
        if (sent < bytes.size() && BIO_write_ex(_stream.get(), &bytes[sent], bytes.size() - sent, &count) == 1) {
            sent += count;
        }
    }

    std::string received;
    // Empty until the request is complete, which is how Serve tells the two phases apart.
    std::string path;
    std::size_t sent = 0;

private:
    std::unique_ptr<BIO, decltype(&BIO_free_all)> _stream;
};

LoopbackServer::LoopbackServer(Security security)
    : _tls(security == Security::SelfSignedTls ? MakeSelfSignedTls() : nullptr),
      _socket(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0))
{
    // Writing to a client that has already gone would otherwise end the whole process.
    std::signal(SIGPIPE, SIG_IGN);
    // Clients that honour this variable then reach the loopback address directly, even where a
    // proxy is set.
    setenv("no_proxy", "*", 1);

    // The port is left at zero, so the system picks a free one, and getsockname reads back which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof(address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0
        || getsockname(_socket, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback address");
    }
    _port = ntohs(address.sin_port);
    Engine::Routines::Start(IEServe(), Life());
}

LoopbackServer::~LoopbackServer()
{
    close(_socket);
}

std::string LoopbackServer::Url(const std::string& path) const
{
    return fmt::format("{}://{}:{}{}", _tls ? "https" : "http", HOST, _port, path);
}

Engine::Routine LoopbackServer::IEServe()
{
    while (true) {
        co_await Engine::NextFrame();
        if (const int client = accept4(_socket, nullptr, nullptr, SOCK_NONBLOCK); client >= 0) {
            _connections.push_back(std::make_unique<Connection>(client, _tls.get()));
        }
        // Serve returns true when a connection is done with, and erasing it closes its socket.
        std::erase_if(_connections, [this](const auto& connection) { return Serve(*connection); });
        // The client under test shares this thread, and with it the library's list of errors.
        ERR_clear_error();
    }
}

bool LoopbackServer::Serve(Connection& connection)
{
    // Also runs while an answer is being sent, and so notices a client that leaves early.
    if (!connection.Receive()) {
        return true;
    }
    if (connection.path.empty()) {
        const std::optional<Request> request = ParseRequest(connection.received);
        if (!request) {
            return false;
        }
        // In "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which gives "/a".
        const std::size_t start = request->head.find(' ') + 1;
        connection.path = request->head.substr(start, request->head.find(' ', start) - start);
        // The path is set by now, so a request is noted once, however many frames its answer
        // takes.
        requests.push_back(*request);
    }
    const auto found = answers.find(connection.path);
    const Answer answer = found != answers.end() ? found->second : Answer{"Not here", 404};
    // Extra headers must each end in their own line break, because the last one here is the blank
    // line that closes the head.
    const std::string head = fmt::format("HTTP/1.1 {} Test\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n",
                                         answer.status, answer.body.size(), answer.headers);
    connection.Send(head + answer.body.substr(0, answer.bytesAllowed));
    // The full body is counted, as in Content-Length. If only 4 of 10 bytes are allowed, the sum
    // is never reached, and the connection stays open, six bytes short, until the client leaves.
    return connection.sent == head.size() + answer.body.size();
}

} // namespace Testing

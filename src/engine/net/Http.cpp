/*
 * Runs one HTTP request through libcurl without blocking. The connection checks the request, sets
 * the options and queues its handle on construction. Each poll then lets the library do what it
 * can, while a callback gathers the body, until a failure or the library's closing message settles
 * the result. A certificate handler is called from within such a poll, during the TLS handshake.
 * The library keeps pointers into the connection, which therefore stays at one address behind the
 * transfer.
 */
#include "engine/net/Http.h"

#include "engine/core/Log.h"
#include "engine/net/Curl.h"

#include <fmt/format.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <array>

namespace Engine {
namespace {

constexpr const char* PROTOCOLS = "http,https";
constexpr long MAX_REDIRECTS = 32;
constexpr int FIRST_ERROR_STATUS = 400;

bool IsToken(std::string_view text)
{
    return !text.empty() && std::ranges::all_of(text, [](unsigned char character) {
        return std::isalnum(character) != 0 || character == '-' || character == '_';
    });
}

// The library passes these on as they stand, where a line break would add headers of its own.
bool IsWellFormed(const HttpRequest& request)
{
    return IsToken(request.method) && std::ranges::all_of(request.headers, [](const HttpHeader& header) {
               return IsToken(header.name) && header.value.find_first_of("\r\n") == std::string::npos;
           });
}

// Encodes twice: the first call has no output and only tells the length, the second fills the
// string. OpenSSL moves the given pointer past what it writes, so it gets one of its own.
std::string BytesOf(const X509* certificate)
{
    std::string bytes(static_cast<std::size_t>(std::max(i2d_X509(certificate, nullptr), 0)), '\0');
    auto* output = reinterpret_cast<unsigned char*>(bytes.data());
    i2d_X509(certificate, &output);
    return bytes;
}

// Replaces OpenSSL's own check of the chain, so it has to run the standard one itself to learn the
// verdict.
int AskCertificateHandler(X509_STORE_CTX* chain, void* handler)
{
    const CertificateData data{BytesOf(X509_STORE_CTX_get0_cert(chain)), X509_verify_cert(chain) == 1};
    bool isAccepted = false;
    Guarded([&] { isAccepted = static_cast<CertificateHandler*>(handler)->ValidateCertificate(data); });

    if (isAccepted) {
        // libcurl reads the stored error after the handshake, so one left by the standard
        // validation would still refuse the certificate.
        X509_STORE_CTX_set_error(chain, X509_V_OK);
    } else if (data.isTrusted) {
        // The standard validation found nothing wrong, so the refusal needs an error of its own.
        X509_STORE_CTX_set_error(chain, X509_V_ERR_APPLICATION_VERIFICATION);
    }
    return isAccepted ? 1 : 0;
}

CURLcode InstallCertificateHandler(CURL* /*easy*/, void* tls, void* handler)
{
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(tls), AskCertificateHandler, handler);
    return CURLE_OK;
}

} // namespace

class HttpTransfer::Connection final {
public:
    explicit Connection(HttpRequest request) : _request(std::move(request))
    {
        if (!IsWellFormed(_request)) {
            // Told through the response, like later failures: the first poll reports the end.
            Fail("The request has a malformed method or header");
            return;
        }
        SetTarget();
        SetBody();
        SetHeaders();
        if (_curl.multiAdd(_multi.get(), _easy.get()) != CURLM_OK) {
            Fail("The request cannot be started");
        }
    }

    // The easy handle has to leave the multi handle before either is cleaned up, which happens
    // after this body.
    ~Connection() { _curl.multiRemove(_multi.get(), _easy.get()); }

    bool Poll()
    {
        if (_response.result == HttpResult::InProgress) {
            // Filled by both calls but not needed: with a single handle, the first message is the
            // end of this transfer.
            int count = 0;
            if (const CURLMcode code = _curl.multiPerform(_multi.get(), &count); code != CURLM_OK) {
                Fail(_curl.multiErrorText(code));
            } else if (const CURLMsg* message = _curl.multiReadInfo(_multi.get(), &count)) {
                Finish(message->data.result);
            }
        }
        return _response.result != HttpResult::InProgress;
    }

    const HttpResponse& Response() const { return _response; }

private:
    // The value goes unconverted through a variadic call, so it needs the very type that the
    // option expects: `1L`, not `1`.
    template <class Value>
    void Set(CURLoption option, Value value)
    {
        _curl.easySetOption(_easy.get(), option, value);
    }

    void SetTarget()
    {
        Set(CURLOPT_URL, _request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        Set(CURLOPT_ERRORBUFFER, _errorText.data());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (_request.certificateHandler) {
            Set(CURLOPT_SSL_CTX_FUNCTION, &InstallCertificateHandler);
            Set(CURLOPT_SSL_CTX_DATA, _request.certificateHandler.get());
        }
    }

    void SetBody()
    {
        const std::string& method = _request.method;
        if (method == "HEAD") {
            Set(CURLOPT_NOBODY, 1L);
        } else if (method != "GET" || !_request.body.empty()) {
            // The library copies nothing here, so the body has to stay in `_request`. This option
            // also turns the request into a POST; for a DELETE, say, the custom method below puts
            // the name right.
            Set(CURLOPT_POSTFIELDS, _request.body.data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
            // A method that is spelt out would also be forced on a redirect that asks for GET.
            Set(CURLOPT_CUSTOMREQUEST, method == "POST" ? nullptr : method.c_str());
        }
    }

    void SetHeaders()
    {
        const auto add = [this](const std::string& line) {
            // Appending returns the head of the same list, which the reset would free if it had
            // not been released first.
            _headers.reset(_curl.listAppend(_headers.release(), line.c_str()));
        };
        for (const HttpHeader& header : _request.headers) {
            add(header.name + ": " + header.value);
        }
        // An empty value sends nothing, and stops the library from making one up.
        add("Content-Type:");
        // Otherwise a large upload may first wait for the server's consent.
        add("Expect:");
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    static std::size_t Receive(char* bytes, std::size_t /*one*/, std::size_t count, void* receiver)
    {
        auto& self = *static_cast<Connection*>(receiver);
        // The body never outgrows the limit, so the subtraction cannot wrap. With a limit of 10
        // and 8 bytes held, 2 more fit; for 3, the 0 makes the library end the transfer with
        // `CURLE_WRITE_ERROR`.
        if (count > self._request.maxResponseSize - self._response.body.size()) {
            return 0;
        }
        self._response.body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode code)
    {
        long status = 0;
        _curl.easyGetInfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        _response.status = static_cast<int>(status);

        // Comes before the code: a 404 with too long a page is still a protocol error.
        if (status >= FIRST_ERROR_STATUS) {
            _response.result = HttpResult::ProtocolError;
            _response.error = fmt::format("The server answered with HTTP status {}", status);
        } else if (code == CURLE_WRITE_ERROR) {
            Fail(fmt::format("The answer is longer than {} bytes", _request.maxResponseSize));
        } else if (code != CURLE_OK) {
            // The buffer has the details, if the library wrote any; otherwise the general text for
            // the code serves.
            Fail(_errorText.front() != '\0' ? _errorText.data() : _curl.easyErrorText(code));
        } else {
            _response.result = HttpResult::Success;
        }
    }

    void Fail(std::string error)
    {
        _response.result = HttpResult::ConnectionError;
        _response.error = std::move(error);
    }

    // A copy, since a transfer may be among the last things to go.
    const Curl _curl = Curl::Get();
    HttpRequest _request;
    HttpResponse _response;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    // Declared before the easy handle, which refers to the list, and so freed after it.
    std::unique_ptr<curl_slist, decltype(Curl::listFree)> _headers{nullptr, _curl.listFree};
    // Making the easy handle first also sets the library up.
    std::unique_ptr<CURL, decltype(Curl::easyCleanup)> _easy{_curl.easyInit(), _curl.easyCleanup};
    std::unique_ptr<CURLM, decltype(Curl::multiCleanup)> _multi{_curl.multiInit(), _curl.multiCleanup};
};

HttpTransfer::HttpTransfer(HttpRequest request) : _connection(std::make_unique<Connection>(std::move(request))) {}

// Defined here because deleting a `Connection` needs its complete type.
HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::Poll()
{
    return _connection->Poll();
}

Until HttpTransfer::UntilDone()
{
    // Refers to this transfer, which has to outlive the wait.
    return Until([this] { return Poll(); });
}

const HttpResponse& HttpTransfer::Response() const
{
    return _connection->Response();
}

} // namespace Engine

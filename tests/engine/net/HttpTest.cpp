/*
 * Sends HTTP requests to a server on the loopback address and checks what comes back and whether a
 * request reached the server at all. Each test goes through Send, which steps the engine until the
 * transfer reports its end and then takes the response. A server's answers have to be in place
 * before the request that needs them.
 */
#include "engine/net/Http.h"

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

using namespace Engine;
using Testing::LoopbackServer;

struct TrustAnyone final : CertificateHandler {
    bool ValidateCertificate(const CertificateData& certificateData) override
    {
        seen = certificateData;
        return true;
    }

    CertificateData seen;
};

class HttpTest : public Testing::EngineTest {
protected:
    HttpResponse Send(HttpRequest request)
    {
        HttpTransfer transfer(std::move(request));
        EXPECT_TRUE(StepUntil([&transfer] { return transfer.Poll(); }));
        return transfer.Response();
    }
};

TEST_F(HttpTest, ItSpeaksOnlyHttpAlsoAfterARedirect)
{
    LoopbackServer server;
    const std::string file = "file://" + (settings.dataFolder / "store.db").string();
    server.answers["/new"] = {"moved here"};
    server.answers["/old"] = {.status = 302, .headers = "Location: /new\r\n"};
    // The same file URL is tried as a redirect target and directly, since a check of the first URL
    // alone would miss the redirect.
    server.answers["/trap"] = {.status = 302, .headers = "Location: " + file + "\r\n"};

    EXPECT_EQ(Send({.url = server.Url("/old")}).body, "moved here");
    EXPECT_EQ(Send({.url = server.Url("/trap")}).result, HttpResult::ConnectionError);
    EXPECT_EQ(Send({.url = file}).result, HttpResult::ConnectionError);
}

TEST_F(HttpTest, ALineBreakCannotAddHeaders)
{
    const LoopbackServer server;
    EXPECT_EQ(Send({.method = "GET / HTTP/1.1\r\nX:", .url = server.Url("/")}).result, HttpResult::ConnectionError);
    EXPECT_EQ(Send({.url = server.Url("/"), .headers = {{"a", "b\r\nX: y"}}}).result, HttpResult::ConnectionError);
    // An empty record shows that both requests were refused before they reached the server, not
    // answered with an error.
    EXPECT_TRUE(server.requests.empty());
}

TEST_F(HttpTest, ASelfSignedCertificateIsRefusedUnlessAHandlerVouchesForIt)
{
    LoopbackServer server(LoopbackServer::Security::SelfSignedTls);
    server.answers["/"] = {"secret"};
    EXPECT_EQ(Send({.url = server.Url("/")}).result, HttpResult::ConnectionError);
    EXPECT_TRUE(server.requests.empty());

    const auto handler = std::make_shared<TrustAnyone>();
    EXPECT_EQ(Send({.url = server.Url("/"), .certificateHandler = handler}).body, "secret");
    EXPECT_FALSE(handler->seen.isTrusted);
    EXPECT_FALSE(handler->seen.bytes.empty());

    // The same server under another name: the handler would accept any certificate, yet the
    // transfer must fail on the name. The 9 is the length of 127.0.0.1.
    std::string otherHost = server.Url("/");
    otherHost.replace(otherHost.find("127.0.0.1"), 9, "localhost");
    const HttpResponse refused = Send({.url = otherHost, .certificateHandler = handler});
    EXPECT_NE(refused.error.find("does not match"), std::string::npos) << refused.error;
}

} // namespace

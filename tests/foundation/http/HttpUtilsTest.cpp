#include "foundation/http/HttpUtils.h"

#include "engine/scene/Scene.h"
#include "foundation/http/ByPassCertificate.h"
#include "support/LoopbackServer.h"
#include "support/OwnContentTest.h"

namespace {

using namespace Games::Scripts;
using Testing::Contains;
using Testing::LoopbackServer;

class HttpUtilsTest : public Testing::EngineTest {
protected:
    HttpUtils::Callback Note(const std::string& kind)
    {
        return [this, kind](const std::string& text) { _outcome += kind + text; };
    }

    std::string Outcome()
    {
        EXPECT_TRUE(StepUntil([this] { return !_outcome.empty(); }));
        return std::exchange(_outcome, {});
    }

    std::string Send(const std::string& method, const std::string& url, const std::string& json = {})
    {
        HttpUtils::SendRequest(method, url, Note("ok: "), Note("failed: "), json);
        return Outcome();
    }

private:
    std::string _outcome;
};

TEST_F(HttpUtilsTest, OnlyARequestWithJsonCarriesAContentType)
{
    LoopbackServer server;
    server.answers["/score"] = {"thanks"};
    EXPECT_EQ(Send("PUT", server.Url("/score"), R"({"level":3})"), "ok: thanks");
    EXPECT_EQ(Send("POST", server.Url("/score")), "ok: thanks");

    ASSERT_EQ(server.requests.size(), 2U);
    EXPECT_TRUE(server.requests[0].head.starts_with("PUT /score "));
    EXPECT_TRUE(Contains(server.requests[0].head, "content-type: application/json\r\n"));
    EXPECT_EQ(server.requests[0].body, R"({"level":3})");
    EXPECT_TRUE(server.requests[1].head.starts_with("POST /score "));
    EXPECT_FALSE(Contains(server.requests[1].head, "ype:"));
    EXPECT_EQ(server.requests[1].body, "");
}

TEST_F(HttpUtilsTest, ProtocolAndConnectionErrorsGoToTheFailureCallback)
{
    const LoopbackServer server;
    const LoopbackServer selfSigned(LoopbackServer::Security::SelfSignedTls);
    const std::string closedPort = LoopbackServer().Url("/");

    EXPECT_EQ(Send("GET", server.Url("/missing")), "failed: The server answered with HTTP status 404");
    EXPECT_TRUE(Send("GET", closedPort).starts_with("failed: Failed to connect"));
    EXPECT_TRUE(Send("GET", selfSigned.Url("/")).starts_with("failed: SSL certificate problem"));

    HttpTransfer handled({.url = selfSigned.Url("/"), .certificateHandler = std::make_shared<ByPassCertificate>()});
    ASSERT_TRUE(StepUntil([&handled] { return handled.Poll(); }));
    EXPECT_EQ(handled.Response().result, HttpResult::ConnectionError);
    EXPECT_TRUE(selfSigned.requests.empty());
}

TEST_F(HttpUtilsTest, AnUploadHasItsExactBytesAndOutlivesASceneChange)
{
    LoopbackServer server;
    server.answers["/upload"] = {"stored"};
    const std::string picture("\xFF\0\xD8", 3);
    HttpUtils::SendPostRequest(server.Url("/upload"), picture, "a\"\r\nX: y.jpg", Note("ok: "));
    Scenes::Register("Next", [](Scene&) {});
    Scenes::Load("Next");
    ASSERT_EQ(Outcome(), "ok: stored");

    const auto& [head, body] = server.requests.at(0);
    const std::string boundary = body.substr(4, body.find('\r', 1) - 4);
    EXPECT_TRUE(boundary.starts_with("----8dd")) << boundary;
    EXPECT_TRUE(Contains(head, "content-type: multipart/form-data; boundary=" + boundary + "\r\n"));
    EXPECT_EQ(body, "\r\n--" + boundary
                        + "\r\nContent-Disposition: form-data; name=\"picture\"; filename=\"a%22%0D%0AX: y.jpg\"\r\n"
                          "Content-Type: image/jpeg\r\n\r\n"
                        + picture + "\r\n--" + boundary + "--\r\n");
}

} // namespace

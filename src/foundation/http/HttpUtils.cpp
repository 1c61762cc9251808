/*
 * Builds a request with an optional JSON body or a multipart picture upload, and runs it in one
 * common coroutine that reports to at most one of the two callbacks. The public calls start that
 * coroutine on the kept helper object. Everything the coroutine needs is moved or copied into it,
 * so the caller's data need not outlive the call.
 */
#include "foundation/http/HttpUtils.h"

#include "engine/net/Http.h"
#include "foundation/calendar/LocalTime.h"

#include <fmt/format.h>

#include <cmath>

namespace Games::Scripts {
namespace {

// A tick count is in steps of 100 ns since the start of the year 1.
constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
// The seconds are 719,162 days of 86,400. The product, about 6.2e17, fits a 64-bit integer.
constexpr std::int64_t TICKS_AT_1970 = 62'135'596'800 * TICKS_PER_SECOND;

struct LiveHelper {
    Handle<HttpUtils> instance;
};

std::int64_t LocalTicks()
{
    // LocalNow gives whole seconds only, so the fraction is added apart: 0.25 s becomes 2,500,000
    // ticks.
    const double partOfSecond = Time::UnixTime() - std::floor(Time::UnixTime());
    return TICKS_AT_1970 + GameUtils::DateTimeToTimeStamp(LocalNow()) * TICKS_PER_SECOND
           + std::llround(partOfSecond * TICKS_PER_SECOND);
}

// As browsers do it, so that a name can neither end its quotes nor start a header of its own.
std::string EscapeFilename(std::string_view filename)
{
    std::string escaped;
    for (const char character : filename) {
        const bool isUnsafe = character == '"' || character == '\\' || character == '\r' || character == '\n';
        // A quote becomes %22 and a carriage return %0D; other characters, including the bytes of
        // UTF-8 text, pass unchanged.
        escaped += isUnsafe ? fmt::format("%{:02X}", static_cast<int>(character)) : std::string(1, character);
    }
    return escaped;
}

// The parameters are taken by value because the coroutine goes on after its caller has returned.
Routine IESend(HttpRequest request, HttpUtils::Callback onSuccess, HttpUtils::Callback onFailure)
{
    HttpTransfer transfer(std::move(request));
    // No callback runs inside the call that sent the request, however soon that fails.
    co_await NextFrame();
    co_await transfer.UntilDone();

    const HttpResponse& response = transfer.Response();
    const bool hasSucceeded = response.result == HttpResult::Success;
    // An empty callback tests false here, so an outcome nobody asked about is dropped.
    if (const HttpUtils::Callback& report = hasSucceeded ? onSuccess : onFailure) {
        report(hasSucceeded ? response.body : response.error);
    }
}

} // namespace

HttpUtils& HttpUtils::Instance()
{
    Handle<HttpUtils>& instance = Context::Get<LiveHelper>().instance;
    // The handle is tested on each call, so a helper is made again whenever it is found empty.
    if (!instance) {
        SceneObject& object = SceneObject::Create("HttpUtils");
        object.SurviveSceneChanges();
        instance = object.Add<HttpUtils>();
    }
    return *instance;
}

void HttpUtils::SendRequest(std::string method, std::string url, Callback onSuccess, Callback onFailure,
                            std::string jsonData)
{
    Instance().StartRoutine(
        Request(std::move(method), std::move(url), std::move(onSuccess), std::move(onFailure), std::move(jsonData)));
}

void HttpUtils::SendPostRequest(std::string url, std::string_view bytes, std::string_view filename, Callback onSuccess,
                                Callback onFailure)
{
    Instance().StartRoutine(
        RequestFromData(std::move(url), bytes, filename, std::move(onSuccess), std::move(onFailure)));
}

Routine HttpUtils::Request(std::string method, std::string url, Callback onSuccess, Callback onFailure,
                           std::string jsonData)
{
    HttpRequest request{.method = std::move(method), .url = std::move(url), .body = std::move(jsonData)};
    // A request without a body gets no content type.
    if (!request.body.empty()) {
        request.headers.push_back({"content-type", "application/json"});
    }
    return IESend(std::move(request), std::move(onSuccess), std::move(onFailure));
}

// This is a plain function, not a coroutine: it copies the viewed bytes and file name into the
// body before it returns. With a co_await in it, the views could dangle.
Routine HttpUtils::RequestFromData(std::string url, std::string_view bytes, std::string_view filename,
                                   Callback onSuccess, Callback onFailure)
{
    const std::string boundary = fmt::format("----{:x}", LocalTicks());
    // The header names the bare boundary. In the body each use has two more dashes in front, and
    // the last has two behind it as well, which ends the form.
    HttpRequest request{
        .method = "POST",
        .url = std::move(url),
        .headers = {{"content-type", "multipart/form-data; boundary=" + boundary}},
        .body = fmt::format("\r\n--{0}\r\n"
                            "Content-Disposition: form-data; name=\"picture\"; filename=\"{1}\"\r\n"
                            "Content-Type: image/jpeg\r\n\r\n"
                            "{2}"
                            "\r\n--{0}--\r\n",
                            boundary, EscapeFilename(filename), bytes),
    };
    return IESend(std::move(request), std::move(onSuccess), std::move(onFailure));
}

} // namespace Games::Scripts

// Sends HTTP requests and hands the answer's text, or the error's, to a callback. There is no time-out and no retry.
// The requests run on one object, made on first use, that outlives scene changes.
#pragma once

#include "foundation/Prelude.h"

namespace Games::Scripts {

class HttpUtils final : public Component {
public:
    // May be empty. It can run long after its caller is gone, so it captures handles, never `this`.
    using Callback = std::function<void(const std::string&)>;

    static HttpUtils& Instance();

    static void SendRequest(std::string method, std::string url, Callback onSuccess, Callback onFailure = {},
                            std::string jsonData = {});
    // Uploads a JPEG picture as a form with the one field "picture".
    static void SendPostRequest(std::string url, std::string_view bytes, std::string_view filename, Callback onSuccess,
                                Callback onFailure = {});

private:
    static Routine Request(std::string method, std::string url, Callback onSuccess, Callback onFailure,
                           std::string jsonData);
    static Routine RequestFromData(std::string url, std::string_view bytes, std::string_view filename,
                                   Callback onSuccess, Callback onFailure);
};

} // namespace Games::Scripts

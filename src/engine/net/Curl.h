// libcurl, which is loaded by the first request. Most runs make none, and with the two dozen libraries behind it,
// it costs megabytes of memory and a share of the start-up. The context owns it. Private to the network code.
#pragma once

#include <curl/curl.h>

namespace Engine {

class Curl final {
public:
    // Throws when the library is not installed.
    static const Curl& Get();

    decltype(&curl_easy_init) easyInit = Find("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = Find("curl_easy_cleanup");
    decltype(&curl_easy_setopt) easySetOption = Find("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetInfo = Find("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyErrorText = Find("curl_easy_strerror");

    decltype(&curl_multi_init) multiInit = Find("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = Find("curl_multi_cleanup");
    decltype(&curl_multi_add_handle) multiAdd = Find("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemove = Find("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform = Find("curl_multi_perform");
    decltype(&curl_multi_info_read) multiReadInfo = Find("curl_multi_info_read");
    decltype(&curl_multi_strerror) multiErrorText = Find("curl_multi_strerror");

    decltype(&curl_slist_append) listAppend = Find("curl_slist_append");
    decltype(&curl_slist_free_all) listFree = Find("curl_slist_free_all");

private:
    // Becomes a pointer to whichever function it is assigned to.
    struct Symbol {
        void* address;

        template <class Function>
        operator Function*() const
        {
            return reinterpret_cast<Function*>(address);
        }
    };

    static Symbol Find(const char* name);
};

} // namespace Engine

// libcurl, opened when the game first sends a request to the cloud instead
// of when the process starts: Debian's build of it brings some thirty more
// libraries (OpenSSL, GnuTLS, Kerberos, LDAP, SSH, ...), about 9 MB of a
// run's memory and several milliseconds of its start, which a run that
// never reaches the cloud (none set up, or never signed in) has no use
// for. Without the library the forwarders fail as curl does when it
// cannot start: no handle, CURLE_FAILED_INIT.
//
// A curl_ function the transport starts calling needs its forwarder here
// (the link fails until it has one).
#include "platform/engine/LateLibrary.h"

#include <cstdarg>
#include <curl/curl.h>

namespace {

const Engine::LateLibrary& Curl() {
    static const Engine::LateLibrary library("libcurl.so.4");
    return library;
}

/// curl's option of each kind takes one argument: a long, a pointer (to
/// data, a function or a blob) or a curl_off_t, by the option's number,
/// as curl itself reads them. A function's pointer travels as a data
/// pointer, as it does through curl's own variadic call on the desktops
/// this is built for.
template <class Setter, class Handle, class Option>
CURLcode PassOn(Setter* set, Handle* handle, Option option, va_list arguments) {
    const int kind = static_cast<int>(option) / 10000 * 10000;
    switch (kind) {
    case CURLOPTTYPE_LONG:
        return set(handle, option, va_arg(arguments, long));
    case CURLOPTTYPE_OFF_T:
        return set(handle, option, va_arg(arguments, curl_off_t));
    default:
        return set(handle, option, va_arg(arguments, void*));
    }
}

} // namespace

extern "C" {

CURLcode(curl_global_init)(long flags) {
    static const auto function = Curl().Find<decltype(curl_global_init)>("curl_global_init");
    return function ? function(flags) : CURLE_FAILED_INIT;
}

CURL*(curl_easy_init)(void) {
    static const auto function = Curl().Find<decltype(curl_easy_init)>("curl_easy_init");
    return function ? function() : nullptr;
}

void(curl_easy_cleanup)(CURL* curl) {
    static const auto function = Curl().Find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
    if (function) {
        function(curl);
    }
}

CURLcode(curl_easy_setopt)(CURL* curl, CURLoption option, ...) {
    static const auto function = Curl().Find<decltype(curl_easy_setopt)>("curl_easy_setopt");
    if (!function) {
        return CURLE_FAILED_INIT;
    }
    va_list arguments;
    va_start(arguments, option);
    const CURLcode result = PassOn(function, curl, option, arguments);
    va_end(arguments);
    return result;
}

CURLcode(curl_easy_getinfo)(CURL* curl, CURLINFO info, ...) {
    static const auto function = Curl().Find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    if (!function) {
        return CURLE_FAILED_INIT;
    }
    // Every piece of information is written through a pointer.
    va_list arguments;
    va_start(arguments, info);
    const CURLcode result = function(curl, info, va_arg(arguments, void*));
    va_end(arguments);
    return result;
}

const char*(curl_easy_strerror)(CURLcode code) {
    static const auto function = Curl().Find<decltype(curl_easy_strerror)>("curl_easy_strerror");
    return function ? function(code) : "libcurl could not be loaded";
}

void(curl_free)(void* pointer) {
    static const auto function = Curl().Find<decltype(curl_free)>("curl_free");
    if (function) {
        function(pointer);
    }
}

CURLM*(curl_multi_init)(void) {
    static const auto function = Curl().Find<decltype(curl_multi_init)>("curl_multi_init");
    return function ? function() : nullptr;
}

CURLMcode(curl_multi_add_handle)(CURLM* multi, CURL* curl) {
    static const auto function = Curl().Find<decltype(curl_multi_add_handle)>("curl_multi_add_handle");
    return function ? function(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode(curl_multi_remove_handle)(CURLM* multi, CURL* curl) {
    static const auto function = Curl().Find<decltype(curl_multi_remove_handle)>("curl_multi_remove_handle");
    return function ? function(multi, curl) : CURLM_BAD_HANDLE;
}

CURLMcode(curl_multi_perform)(CURLM* multi, int* runningHandles) {
    static const auto function = Curl().Find<decltype(curl_multi_perform)>("curl_multi_perform");
    return function ? function(multi, runningHandles) : CURLM_BAD_HANDLE;
}

CURLMcode(curl_multi_poll)(CURLM* multi, struct curl_waitfd extraFds[], unsigned int extraCount, int timeoutMs,
                           int* ready) {
    static const auto function = Curl().Find<decltype(curl_multi_poll)>("curl_multi_poll");
    return function ? function(multi, extraFds, extraCount, timeoutMs, ready) : CURLM_BAD_HANDLE;
}

CURLMcode(curl_multi_wakeup)(CURLM* multi) {
    static const auto function = Curl().Find<decltype(curl_multi_wakeup)>("curl_multi_wakeup");
    return function ? function(multi) : CURLM_BAD_HANDLE;
}

CURLMsg*(curl_multi_info_read)(CURLM* multi, int* messagesLeft) {
    static const auto function = Curl().Find<decltype(curl_multi_info_read)>("curl_multi_info_read");
    return function ? function(multi, messagesLeft) : nullptr;
}

CURLMcode(curl_multi_cleanup)(CURLM* multi) {
    static const auto function = Curl().Find<decltype(curl_multi_cleanup)>("curl_multi_cleanup");
    return function ? function(multi) : CURLM_BAD_HANDLE;
}

struct curl_slist*(curl_slist_append)(struct curl_slist* list, const char* text) {
    static const auto function = Curl().Find<decltype(curl_slist_append)>("curl_slist_append");
    return function ? function(list, text) : nullptr;
}

void(curl_slist_free_all)(struct curl_slist* list) {
    static const auto function = Curl().Find<decltype(curl_slist_free_all)>("curl_slist_free_all");
    if (function) {
        function(list);
    }
}

CURLU*(curl_url)(void) {
    static const auto function = Curl().Find<decltype(curl_url)>("curl_url");
    return function ? function() : nullptr;
}

void(curl_url_cleanup)(CURLU* url) {
    static const auto function = Curl().Find<decltype(curl_url_cleanup)>("curl_url_cleanup");
    if (function) {
        function(url);
    }
}

CURLUcode(curl_url_get)(CURLU* url, CURLUPart part, char** text, unsigned int flags) {
    static const auto function = Curl().Find<decltype(curl_url_get)>("curl_url_get");
    return function ? function(url, part, text, flags) : CURLUE_BAD_HANDLE;
}

CURLUcode(curl_url_set)(CURLU* url, CURLUPart part, const char* text, unsigned int flags) {
    static const auto function = Curl().Find<decltype(curl_url_set)>("curl_url_set");
    return function ? function(url, part, text, flags) : CURLUE_BAD_HANDLE;
}

} // extern "C"

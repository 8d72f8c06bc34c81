/*
 * Fetches a URL with libcurl without blocking the caller. Each request owns an easy handle
 * attached to its own multi handle, and the transfer is driven by calls to Poll, which returns
 * nothing until there is an error or a complete answer. Received bytes gather in the request
 * itself.
 */
#include <curl/curl.h>

#include "engine/platform/http.h"

namespace perch {
namespace {

class CurlRequest final : public HttpRequest {
public:
  CurlRequest(const std::string& url, float timeoutSeconds) {
    // Making the first easy handle also sets the library up, so a game that sends nothing never
    // does.
    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // The first address may be plain http, but a redirect is followed only to https.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 3L);
    // Whole milliseconds: 2.5 seconds becomes 2500. To libcurl 0 means no limit at all.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlRequest::Receive);
    // libcurl keeps this bare pointer, so the request must not move while the transfer lasts.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // Without this, giving up would wait for a slow name look-up to end.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // A folder of certificates is read one at a time as needed; the bundle, all in one step.
    char* folder = nullptr;
    if (curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder) == CURLE_OK && folder) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, nullptr);
    }
    curl_multi_add_handle(_multi.get(), easy);
  }

  // Dropping a request midway ends it here. The easy handle has to leave the multi handle before
  // either is cleaned up.
  ~CurlRequest() override { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  // The end of a transfer is reported once: reading its message uses it up and the body is moved
  // out, so a later call finds nothing. An HTTP status such as 404 is an answer, not an error.
  std::optional<HttpResponse> Poll() override {
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(_multi.get(), &count); code != CURLM_OK) {
      return HttpResponse{.Error = curl_multi_strerror(code)};
    }
    const CURLMsg* done = curl_multi_info_read(_multi.get(), &count);
    if (!done) return {};
    if (done->data.result == CURLE_WRITE_ERROR) return HttpResponse{.Error = "Answer too large"};
    if (done->data.result != CURLE_OK) {
      return HttpResponse{.Error = curl_easy_strerror(done->data.result)};
    }
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return HttpResponse{static_cast<int>(status), std::move(_body)};
  }

private:
  static size_t Receive(char* bytes, size_t, size_t count, void* request) {
    std::string& body = static_cast<CurlRequest*>(request)->_body;
    // Returning fewer bytes than were offered makes libcurl stop with CURLE_WRITE_ERROR, which
    // Poll turns into its own message. A body of exactly LARGEST_BODY bytes still passes.
    if (body.size() + count > HttpClient::LARGEST_BODY) return 0;
    body.append(bytes, count);
    return count;
  }

  std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> _multi{curl_multi_init(), curl_multi_cleanup};
  std::string _body;
};

class CurlClient final : public HttpClient {
  std::unique_ptr<HttpRequest> Get(const std::string& url, float timeoutSeconds) override {
    return std::make_unique<CurlRequest>(url, timeoutSeconds);
  }
};

}  // namespace

std::unique_ptr<HttpClient> MakeCurlClient() { return std::make_unique<CurlClient>(); }

}  // namespace perch

#pragma once

#include <memory>
#include <optional>
#include <string>

namespace perch {

struct HttpResponse {
  int Status = 0;
  std::string Body;
  // Why no whole answer came, or empty. It never quotes the address, which may hold a key.
  std::string Error;
};

// A request under way. Dropping it cancels it.
class HttpRequest {
public:
  virtual ~HttpRequest() = default;

  // Does what can be done without waiting, and gives the response once there is one.
  virtual std::optional<HttpResponse> Poll() { return HttpResponse{.Error = "No network"}; }
};

// The web. This class is itself the null backend, on which every request fails.
class HttpClient {
public:
  static constexpr size_t LARGEST_BODY = 2 << 20;

  virtual ~HttpClient() = default;
  virtual std::unique_ptr<HttpRequest> Get(const std::string& /*url*/, float /*timeoutSeconds*/) {
    return std::make_unique<HttpRequest>();
  }
};

std::unique_ptr<HttpClient> MakeCurlClient();

}  // namespace perch

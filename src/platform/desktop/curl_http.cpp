/*
 * Runs downloads through libcurl's multi interface alongside the game's frames. Get starts a
 * Transfer and returns its shared reply at once; the pump's stepped signal then calls Poll, which
 * moves the transfers on, finishes those that libcurl reports as done and drops those that are
 * over. A caller reads the end from the reply's done flag, and gives up a request by letting go of
 * the reply.
 */
#include "platform/desktop/curl_http.h"

#include "engine/core/late_library.h"
#include "engine/core/log.h"
#include "platform/device.h"
#include "platform/pump.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace zestova {
namespace {

constexpr long kMostRedirects = 8;
constexpr long kLongestWaitSeconds = 120;
constexpr int kFirstErrorStatus = 400;
constexpr const char* kProtocols = "http,https";

// Declares a pointer with the type of the libcurl function and looks it up by name: easy_init
// becomes a member that holds curl_easy_init.
#define ZESTOVA_CURL(name) decltype(&::curl_##name) name = library.Find<decltype(::curl_##name)>("curl_" #name)

/// libcurl and the libraries it brings take longer to load than the rest of the game, which as shipped never needs
/// them.
struct Curl {
  // Must stay the first member: members are initialised in the order of declaration, and each
  // lookup below uses it.
  LateLibrary library{"libcurl.so.4"};
  ZESTOVA_CURL(global_init);
  ZESTOVA_CURL(multi_init);
  ZESTOVA_CURL(multi_cleanup);
  ZESTOVA_CURL(multi_add_handle);
  ZESTOVA_CURL(multi_remove_handle);
  ZESTOVA_CURL(multi_perform);
  ZESTOVA_CURL(multi_info_read);
  ZESTOVA_CURL(easy_init);
  ZESTOVA_CURL(easy_cleanup);
  ZESTOVA_CURL(easy_setopt);
  ZESTOVA_CURL(easy_getinfo);
  ZESTOVA_CURL(easy_strerror);
  ZESTOVA_CURL(easy_nextheader);
};

#undef ZESTOVA_CURL

/// Opened for the first request.
const Curl& Api() {
  static const Curl curl;
  return curl;
}

} // namespace

// One request with its easy handle, on the multi handle from construction to destruction. libcurl
// keeps this object's address for Receive and Poll, so it must not move: copying is deleted, and
// the list holds it by unique_ptr.
class CurlHttp::Transfer {
public:
  Transfer(CURLM* multi, const std::string& url, int timeoutSeconds, std::size_t longestBody)
      : multi_(multi), longestBody_(longestBody) {
    Api().easy_setopt(easy_, CURLOPT_URL, url.c_str());
    Api().easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
    Api().easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    Api().easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    Api().easy_setopt(easy_, CURLOPT_MAXREDIRS, kMostRedirects);
    // libcurl takes 0 as no limit at all, so zero or less becomes 120 seconds. The option is read
    // as a long, hence the cast.
    Api().easy_setopt(easy_, CURLOPT_TIMEOUT, timeoutSeconds > 0 ? long(timeoutSeconds) : kLongestWaitSeconds);
    Api().easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request waits for its name lookup to end.
    Api().easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
    Api().easy_setopt(easy_, CURLOPT_USERAGENT, "Zestova");
    Api().easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    Api().easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    Api().easy_setopt(easy_, CURLOPT_PRIVATE, this);
    Api().multi_add_handle(multi_, easy_);
  }
  Transfer(const Transfer&) = delete;
  ~Transfer() {
    // libcurl wants the handle off the multi handle before it is cleaned up.
    Api().multi_remove_handle(multi_, easy_);
    Api().easy_cleanup(easy_);
  }

  Download Reply() const { return reply_; }
  // A count of 1 means that only this transfer still holds the reply: nobody waits for it, and
  // Poll may drop the request midway.
  bool IsOver() const { return reply_->done || reply_.use_count() == 1; }

  void Finish(CURLcode result) {
    long status = 0;
    Api().easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    reply_->status = int(status);
    // A failed transfer loses its partial body, while a 404 keeps the body beside its error. The
    // write error is the one that Receive causes.
    if (result != CURLE_OK) {
      reply_->error = result == CURLE_WRITE_ERROR ? "The reply is too long" : Api().easy_strerror(result);
      reply_->body.clear();
    } else if (status >= kFirstErrorStatus) {
      reply_->error = fmt::format("HTTP status {}", status);
    }
    KeepHeaders();
    reply_->done = true;
  }

private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    const auto& self = *static_cast<Transfer*>(transfer);
    std::string& body = self.reply_->body;
    // Returning less than count makes libcurl stop the transfer. With a limit of 1000 and 900
    // bytes held, a piece of 100 still fits and one of 101 ends it.
    if (body.size() + count > self.longestBody_) return 0;
    body.append(bytes, count);
    return count;
  }

  // Takes the headers of the last request only, so those of a redirect are left out. Names are
  // stored in lower case, and a repeated header keeps its last value.
  void KeepHeaders() {
    constexpr int kLastRequest = -1;
    for (curl_header* header = nullptr; (header = Api().easy_nextheader(easy_, CURLH_HEADER, kLastRequest, header));) {
      std::string name = header->name;
      for (char& letter : name) letter = char(std::tolower(static_cast<unsigned char>(letter)));
      reply_->headers[name] = header->value;
    }
  }

  CURLM* multi_;
  std::size_t longestBody_;
  CURL* easy_ = Api().easy_init();
  std::shared_ptr<HttpReply> reply_ = std::make_shared<HttpReply>();
};

CurlHttp::CurlHttp(Run& run) {
  PlatformPump::Of(run).stepped.Connect(*this, &CurlHttp::Poll);
}

// Defined here, where Transfer is complete. Members are destroyed in reverse order, so the
// transfers leave multi_ before it is cleaned up.
CurlHttp::~CurlHttp() = default;

Download CurlHttp::Get(const std::string& url, int timeoutSeconds, std::size_t longestBody) {
  if (!IsWebAddress(url)) {
    const char* error = url.empty() ? "No address is set" : "Not an http or https address";
    return std::make_shared<HttpReply>(HttpReply{.done = true, .error = error});
  }
  // Comes before the first call into libcurl; on failure the caller gets a reply that is already
  // done.
  if (!Api().library.IsWhole()) {
    LogError("Cannot download {}: {}", url, Api().library.Error());
    return std::make_shared<HttpReply>(HttpReply{.done = true, .error = "libcurl cannot be loaded"});
  }
  if (!multi_) {
    Api().global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(Api().multi_init(), Api().multi_cleanup);
  }
  return transfers_.emplace_back(std::make_unique<Transfer>(multi_.get(), url, timeoutSeconds, longestBody))->Reply();
}

void CurlHttp::Poll() {
  if (transfers_.empty()) return;
  int count = 0;
  Api().multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = Api().multi_info_read(multi_.get(), &count)) {
    Transfer* transfer = nullptr;
    Api().easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
  }
  // Transfers are destroyed only after the message loop, as removing a handle makes its message
  // invalid.
  std::erase_if(transfers_, [](const auto& transfer) { return transfer->IsOver(); });
}

} // namespace zestova

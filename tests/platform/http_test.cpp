/*
 * Fetches pages from a server on this machine and checks the body, headers or error that come
 * back. Requests move on only while the run is stepped, so Fetch steps it until its download is
 * done and then returns a copy of the reply.
 */
#include "engine/bare_run.h"
#include "platform/desktop/curl_http.h"
#include "support/loopback_server.h"
#include "support/process.h"

namespace zestova {
namespace {

struct Downloads : BareRun {
  HttpReply Fetch(const std::string& url, int timeoutSeconds = 30) {
    const Download download = http.Get(url, timeoutSeconds);
    EXPECT_TRUE(Eventually([&] {
      Step();
      return download->done;
    }));
    return *download;
  }

  LoopbackServer server;
  CurlHttp http{run};
};

TEST_F(Downloads, FollowARedirectAndGiveTheLastPagesBodyAndHeaders) {
  // The length is given because the text holds a zero character; without it the string would end
  // after "a".
  const std::string body("a\0b", 3);
  const std::string page = server.Serve("/page", body, 200, {{"Date", "today"}});
  HttpReply reply = Fetch(server.Serve("/old", "moved", 302, {{"Location", page}, {"Date", "yesterday"}}));
  EXPECT_TRUE(reply.Ok()) << reply.error;
  EXPECT_EQ(reply.body, body);
  // The header was served as "Date" and is found in lower case. Both pages sent one, and the last
  // page's wins over "yesterday".
  EXPECT_EQ(reply.headers["date"], "today");
}

TEST_F(Downloads, EndInAnErrorWhenTheAddressOrTheServerIsBad) {
  using Trouble = LoopbackServer::Trouble;
  const std::pair<std::string, std::string> cases[] = {
      {"", "No address"},
      {"file:///etc/passwd", "Not an http"},
      {"http://127.0.0.1:1/", "connect"},
      {server.Url("/absent"), "404"},
      {server.Serve("/file", "", 302, {{"Location", "file:///etc/passwd"}}), "protocol"},
      {server.Serve("/loop", "", 302, {{"Location", "/loop"}}), "redirects"},
      {server.Misbehave("/cut", Trouble::CutsOff), ""},
      {server.Misbehave("/endless", Trouble::NeverEnds), "too long"},
  };
  for (const auto& [url, error] : cases) {
    const HttpReply reply = Fetch(url);
    EXPECT_FALSE(reply.Ok()) << url;
    EXPECT_THAT(reply.error, testing::HasSubstr(error)) << url;
    // Holds for the 404 page and the broken-off answers too: a failed reply hands over no partial
    // body.
    EXPECT_EQ(reply.body, "") << url;
  }
}

TEST_F(Downloads, AServerThatHangsHoldsUpNeitherTheFramesNorOtherRequests) {
  const std::string hanging = server.Misbehave("/hang", LoopbackServer::Trouble::Hangs);
  Download abandoned = http.Get(hanging, 600);
  EXPECT_TRUE(Fetch(server.Serve("/page", "hello")).Ok());
  EXPECT_THAT(Fetch(hanging, 1).error, testing::HasSubstr("Timeout"));

  EXPECT_FALSE(abandoned->done);
  // Giving up the handle is what cancels the request, long before its 600 seconds are over; the
  // next step clears it away.
  abandoned.reset();
  Step();
  EXPECT_FALSE(http.IsBusy());
}

} // namespace
} // namespace zestova

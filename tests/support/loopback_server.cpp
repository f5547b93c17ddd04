/*
 * Answers HTTP requests on a loopback port from a table of pages that the test fills while the
 * server runs. Serve and Misbehave write that table and Answer reads it on the server's threads,
 * so one mutex guards the pages and the request counts. The constructor returns once the server is
 * running, and the destructor releases hanging answers before it stops the server and joins the
 * thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <optional>

namespace zestova {

using namespace std::chrono_literals;

struct LoopbackServer::State {
  struct Page {
    std::string body;
    // Answer's lookup creates a missing page with these defaults, which is how an unknown path
    // gets 404 and an empty body.
    int status = 404;
    Headers headers;
    std::optional<Trouble> trouble;
  };

  void Answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    ++requests[request.path];
    // Copied so that the lock is free during a slow answer; a hanging path would otherwise block
    // Serve and RequestsFor.
    const Page page = pages[request.path];
    lock.unlock();

    response.status = page.status;
    for (const auto& [name, value] : page.headers) response.set_header(name, value);
    if (!page.trouble) {
      response.set_content(page.body, "application/octet-stream");
    } else if (page.trouble == Trouble::Hangs) {
      while (!stopping) std::this_thread::sleep_for(5ms);
    } else {
      // Returning false after the first 65,536 bytes makes httplib drop the connection without the
      // closing chunk; returning true asks for more until a write fails.
      const bool goesOn = page.trouble == Trouble::NeverEnds;
      response.set_chunked_content_provider("application/octet-stream", [goesOn](std::size_t, httplib::DataSink& sink) {
        const std::string chunk(1 << 16, 'x');
        return sink.write(chunk.data(), chunk.size()) && goesOn;
      });
    }
  }

  std::mutex mutex;
  std::map<std::string, Page> pages;
  std::map<std::string, int> requests;
  std::atomic<bool> stopping = false;
  httplib::Server server;
  int port = 0;
  std::thread listener;
};

LoopbackServer::LoopbackServer() : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.server.set_keep_alive_max_count(1);
  state.server.Get(".*", [&state](const auto& request, auto& response) { state.Answer(request, response); });
  // Binding comes before the thread starts, so the port is known to Url and a failure can throw
  // here.
  state.port = state.server.bind_to_any_port("127.0.0.1");
  if (state.port < 0) throw std::runtime_error("cannot listen on loopback");
  state.listener = std::thread([&state] { state.server.listen_after_bind(); });
  while (!state.server.is_running()) std::this_thread::sleep_for(1ms);
}

LoopbackServer::~LoopbackServer() {
  // Must come first: a handler in the Hangs loop ends only on this flag, and the listener cannot
  // finish before its handlers do.
  state_->stopping = true;
  state_->server.stop();
  state_->listener.join();
}

std::string LoopbackServer::Serve(const std::string& path, std::string body, int status, Headers headers) {
  const std::lock_guard lock(state_->mutex);
  state_->pages[path] = {std::move(body), status, std::move(headers)};
  return Url(path);
}

std::string LoopbackServer::Misbehave(const std::string& path, Trouble trouble) {
  const std::lock_guard lock(state_->mutex);
  state_->pages[path] = {.status = 200, .trouble = trouble};
  return Url(path);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(state_->port) + path;
}

int LoopbackServer::RequestsFor(const std::string& path) const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests[path];
}

} // namespace zestova

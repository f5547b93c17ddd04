/*
 * Runs the driving program with a named pipe as its input, and matches commands with answers by
 * counting lines. The constructor starts the program, Say may follow many times, and Quit or Kill
 * ends it.
 */
#include "support/drive_session.h"

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zestova {

DriveSession::DriveSession(const std::filesystem::path& data, const std::vector<std::string>& before,
                           const std::vector<std::string>& options)
    : fifo_(folder_ / "commands") {
  // A program that has ended fails the next command rather than the whole test.
  std::signal(SIGPIPE, SIG_IGN);
  mkfifo(fifo_.c_str(), 0600);
  // The shell opens the pipe, its $0, as input and then becomes the program through exec, so
  // signals and the exit code are the program's own.
  std::vector<std::string> command{"sh", "-c", "exec \"$@\" < \"$0\"", fifo_};
  command.insert(command.end(), before.begin(), before.end());
  command.insert(command.end(), {Process::Built("zestova-drive"), "--data-dir", data});
  command.insert(command.end(), options.begin(), options.end());
  process_.emplace(command);
  // Blocks until the pipe is opened for reading, so the process has to be started first. O_CLOEXEC
  // keeps the writing end out of programs started later, which would hold the input open after
  // Quit.
  input_ = open(fifo_.c_str(), O_WRONLY | O_CLOEXEC);
}

DriveSession::~DriveSession() {
  close(input_);
}

std::string DriveSession::Say(const std::string& commands) {
  const std::string lines = commands + '\n';
  EXPECT_EQ(write(input_, lines.data(), lines.size()), ssize_t(lines.size()));
  // One line of output is awaited for each line of commands, so two commands in one call raise the
  // count by 2.
  answers_ += std::ranges::count(lines, '\n');
  std::string output;
  EXPECT_TRUE(Eventually([&] { return std::ranges::count(output = process_->Output(), '\n') >= answers_; }))
      << process_->Errors();
  if (output.empty()) return output;
  output.pop_back();
  return output.substr(output.rfind('\n') + 1);
}

void DriveSession::Kill() {
  process_->Send(SIGKILL);
  process_->Finish();
}

int DriveSession::Quit() {
  // The -1 keeps the destructor from closing a descriptor number that has since been given to
  // something else.
  close(std::exchange(input_, -1));
  return process_->Finish();
}

} // namespace zestova

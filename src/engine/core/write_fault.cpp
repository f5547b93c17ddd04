/*
 * Sorts the system's error numbers into a few causes and puts each cause into words for the
 * player. WriteFaultOf picks the cause, while Cause and Remedy look up fixed phrases for it and
 * CauseSentence builds on Cause. No state is kept. No error number leads to Held or
 * FolderUnreadable, so those two have to be set by whoever notices them.
 */
#include "engine/core/write_fault.h"

#include <cerrno>

namespace zestova {

WriteFault WriteFaultOf(int error) {
  switch (error) {
  case 0: return WriteFault::None;
  case EACCES:
  case EPERM:
  case EROFS: return WriteFault::NotWritable;
  case ENAMETOOLONG: return WriteFault::PathTooLong;
  case EMFILE:
  case ENFILE: return WriteFault::TooFewOpenFiles;
  case ENOSPC:
  case EDQUOT:
  case EFBIG: return WriteFault::DiskFull;
  // A folder, a link, a socket, a device or anything else that stands where a file is made.
  case ENXIO:
  case ENODEV:
  case EEXIST:
  case EISDIR:
  case ENOTDIR:
  case ELOOP:
  case ENOTEMPTY: return WriteFault::InTheWay;
  case ENOENT: return WriteFault::Gone;
  // Numbers not listed above, EIO among them, count as an error of the disk.
  default: return WriteFault::DiskError;
  }
}

std::string_view Cause(WriteFault fault) {
  switch (fault) {
  case WriteFault::None: return "nothing is wrong";
  case WriteFault::NotWritable: return "the data folder is not writable";
  case WriteFault::PathTooLong: return "the data folder's path is too long";
  case WriteFault::TooFewOpenFiles: return "the game may open too few files at once";
  case WriteFault::DiskFull: return "the disk is full";
  case WriteFault::DiskError: return "the disk reported an error";
  case WriteFault::InTheWay: return "something else stands where the game writes";
  case WriteFault::Gone: return "the data folder is gone or was moved";
  case WriteFault::Held: return "another program holds the save";
  case WriteFault::FolderUnreadable: return "the game may write the data folder but not read it";
  }
  // Reached only by a value that is none of the enumerators. Without a default label, compilers
  // can warn when a new enumerator has no phrase.
  return "";
}

std::string CauseSentence(WriteFault fault) {
  std::string sentence(Cause(fault));
  // Relies on each phrase being non-empty and starting with a small ASCII letter: 't' - 'a' + 'A'
  // gives 'T'.
  sentence.front() = char(sentence.front() - 'a' + 'A');
  return sentence + '.';
}

std::string_view Remedy(WriteFault fault) {
  switch (fault) {
  case WriteFault::None: return "";
  case WriteFault::NotWritable: return "Make that folder writable";
  case WriteFault::PathTooLong: return "Move it to a shorter path";
  case WriteFault::TooFewOpenFiles: return "Let the game open more files (ulimit -n)";
  case WriteFault::DiskFull: return "Free some space";
  case WriteFault::DiskError: return "Check the disk";
  case WriteFault::InTheWay: return "Move that aside";
  case WriteFault::Gone: return "Put it back";
  case WriteFault::Held: return "Close that program";
  case WriteFault::FolderUnreadable: return "Let the game read that folder";
  }
  return "";
}

} // namespace zestova

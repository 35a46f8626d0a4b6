#pragma once
#include <filesystem>
#include <string>

namespace runtime {

// Holds a folder for this process while it lives: one process at a time
// holds it, and the system lets go of it when the process ends, however it
// ends. It works on a read-only folder too.
class FolderLock {
 public:
  enum class Outcome { Held, HeldElsewhere, Unavailable };

  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome outcome() const { return outcome_; }
  // Another process holds the folder.
  bool heldElsewhere() const { return outcome_ == Outcome::HeldElsewhere; }
  // Why the folder could not be held, when it could not.
  const std::string& problem() const { return problem_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::Unavailable;
  std::string problem_;
};

}  // namespace runtime

#pragma once
#include <cstddef>

namespace quorvel::escapes {

// What loading a stored replay into a room did, and how far it got.
struct ReplayLoad {
  enum class Outcome {
    Complete,         // every entry was performed
    Finished,         // an entry finished the room; the rest was left alone
    Scheduled,        // the steps run later, one by one (a speed above 0)
    Disposed,         // the room was disposed: nothing done
    VersionMismatch,  // refused: another room version
    FormatMismatch,   // refused: another record format
    NotFresh,         // refused: the room already has inputs
    Truncated,        // the record ends inside an entry
    BadStep,          // an entry names no scene, object, actor or shown back button
    StepThrew,        // an entry's action raised an error
  };

  Outcome outcome = Outcome::Complete;
  std::size_t stepsPerformed = 0;  // entries performed before the load stopped
  std::size_t bytesRead = 0;       // bytes of the record those entries and the header take

  // Refused before anything was performed; the room and its record are untouched.
  bool refused() const {
    return outcome == Outcome::Disposed || outcome == Outcome::VersionMismatch ||
           outcome == Outcome::FormatMismatch || outcome == Outcome::NotFresh;
  }
  // Every entry was performed, or the room was finished on the way.
  bool succeeded() const { return outcome == Outcome::Complete || outcome == Outcome::Finished; }
};

}  // namespace quorvel::escapes

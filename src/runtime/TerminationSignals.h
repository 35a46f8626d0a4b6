#pragma once

namespace runtime {

// SIGTERM and SIGINT as a request to stop: a program that installs these
// handlers ends what it is doing at its next safe point and exits normally,
// its files closed and its output flushed. A read of standard input that is
// waiting, or would wait, ends at once as at the end of the input. A second
// signal ends the program as the default would.
class TerminationSignals {
 public:
  static void install();
  // The signal that asked the program to stop; 0 while none has.
  static int received();
};

}  // namespace runtime

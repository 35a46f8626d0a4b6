#include "runtime/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <initializer_list>

namespace runtime {

namespace {

volatile std::sig_atomic_t receivedSignal = 0;
int emptyInput = -1;

// Only async-signal-safe calls here. Standard input becomes /dev/null, so a
// read that has not begun yet finds the end at once; one under way is
// interrupted (the handlers do not restart it).
void onSignal(int number) {
  receivedSignal = number;
  if (emptyInput >= 0) ::dup2(emptyInput, STDIN_FILENO);
}

}  // namespace

void TerminationSignals::install() {
  if (emptyInput < 0) emptyInput = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;
  for (int number : {SIGTERM, SIGINT}) ::sigaction(number, &action, nullptr);
}

int TerminationSignals::received() { return receivedSignal; }

}  // namespace runtime

#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quorvel {

/// While it lives, no file of this process can grow past 64 KiB.
class FullDisk {
public:
  FullDisk() : oldHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &oldLimit_);
    const rlimit limit{64 << 10, oldLimit_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &oldLimit_);
    std::signal(SIGXFSZ, oldHandler_);
  }

private:
  void (*oldHandler_)(int);
  rlimit oldLimit_{};
};

}  // namespace quorvel

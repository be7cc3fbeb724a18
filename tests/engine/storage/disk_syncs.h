#pragma once

namespace quorvel {

/// Counts the times that this process has waited for the disk to take what it wrote, since it was made.
class DiskSyncs {
public:
  DiskSyncs();
  int Count() const;

private:
  int start_;
};

}  // namespace quorvel

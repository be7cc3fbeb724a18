#pragma once

#include <memory>

namespace quorvel {

/// What the renderer has made of an asset on the graphics device. It goes when the asset goes.
class DeviceCopy {
public:
  virtual ~DeviceCopy() = default;

  bool stale = true;  ///< The asset has changed since it was last sent.
};

/// An asset's place for its device copy, which stays empty until the asset is first drawn.
struct DeviceSlot {
  mutable std::unique_ptr<DeviceCopy> copy;

  void Invalidate() {
    if (copy) copy->stale = true;
  }
};

}  // namespace quorvel

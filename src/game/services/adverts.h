#pragma once

#include <memory>

#include "engine/base/per_run.h"

namespace quorvel {

/// Where full-screen adverts come from. The game has no provider of its own, so none is ready until one is plugged in.
class IAdvertProvider {
public:
  static inline PerRun<std::unique_ptr<IAdvertProvider>> current;

  virtual ~IAdvertProvider() = default;
  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;
};

}  // namespace quorvel

#pragma once

namespace quorvel {

/// The one limit on content that recurses: lists, triggers, events, graphs and formulas.
///
///     const DepthGuard guard("action lists");
///     if (!guard) return;
///
/// The first refusal within an outermost guard logs an error. Content that branches as it recurses would still take
/// exponential time, so after a few refusals every further guard is refused until the outermost one has ended.
class DepthGuard {
public:
  static constexpr int kLimit = 200;

  explicit DepthGuard(const char* what) : allowed_(++depth_ <= allowedDepth_) {
    if (!allowed_) Refuse(what);
  }
  ~DepthGuard() {
    if (--depth_ == 0) {
      refusals_ = 0;
      allowedDepth_ = kLimit;
    }
  }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

  explicit operator bool() const { return allowed_; }

private:
  static constexpr int kPatience = 16;
  static void Refuse(const char* what);

  static inline int depth_ = 0;
  static inline int refusals_ = 0;
  // kLimit, or 0 once patience has run out: every guard then tests one number.
  static inline int allowedDepth_ = kLimit;
  bool allowed_;
};

}  // namespace quorvel

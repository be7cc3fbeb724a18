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
  ~DepthGuard() { Leave(1); }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

  explicit operator bool() const { return allowed_; }

  /// Whether `levels` more guards would all be allowed.
  static bool HasRoomFor(int levels) { return depth_ + levels <= allowedDepth_; }

  /// Guards taken without the test, by a walk that has seen that there is room for them and for those that it takes
  /// inside. Where there is not, the walk goes the usual way, which refuses the right one.
  template <int kLevels>
  class Unchecked {
  public:
    Unchecked() { depth_ += kLevels; }
    ~Unchecked() { Leave(kLevels); }
    Unchecked(const Unchecked&) = delete;
    Unchecked& operator=(const Unchecked&) = delete;
  };

  /// While one lives, the refusals of guards for `what` are noted in it and not logged, for a caller that reports them
  /// in its own words, as often as it likes. The innermost watch for `what` takes them.
  class Watch {
  public:
    explicit Watch(const char* what) : what_(what), outer_(watch_) { watch_ = this; }
    ~Watch() { watch_ = outer_; }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    bool Refused() const { return refused_; }

  private:
    friend DepthGuard;
    const char* what_;
    Watch* outer_;
    bool refused_ = false;
  };

  /// One level given back for a while, for a call that such a walk makes outside the innermost of its guards.
  class GivenBack {
  public:
    GivenBack() { --depth_; }
    ~GivenBack() { ++depth_; }
    GivenBack(const GivenBack&) = delete;
    GivenBack& operator=(const GivenBack&) = delete;
  };

private:
  static constexpr int kPatience = 16;
  static void Leave(int levels) {
    if ((depth_ -= levels) == 0) {
      refusals_ = 0;
      allowedDepth_ = kLimit;
    }
  }
  static void Refuse(const char* what);

  static inline int depth_ = 0;
  static inline int refusals_ = 0;
  static inline Watch* watch_ = nullptr;
  // kLimit, or 0 once patience has run out: every guard then tests one number.
  static inline int allowedDepth_ = kLimit;
  bool allowed_;
};

}  // namespace quorvel

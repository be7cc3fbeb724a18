#pragma once

namespace quorvel {

/// For a component that is to be told, late in the frame, when a renderer on its object comes into some camera's view
/// and when it leaves the last one's. Only such objects are watched, and they are watched without drawing too.
class IVisibilityListener {
public:
  IVisibilityListener(const IVisibilityListener&) = delete;
  IVisibilityListener& operator=(const IVisibilityListener&) = delete;

  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

protected:
  IVisibilityListener();
  virtual ~IVisibilityListener();

private:
  friend struct VisibilityWatch;
  bool seen_ = false;
};

}  // namespace quorvel

#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

namespace quorvel {

/// A hash of values. The interface's fields are plain data that any code or clip may write; comparing fingerprints from
/// frame to frame is how it learns that something has to be built again.
class Fingerprint {
public:
  /// Takes strings, and plain values without padding.
  template <class... Values>
  Fingerprint& Add(const Values&... values) {
    (AddOne(values), ...);
    return *this;
  }

  /// Takes the value of `current`, and tells whether that differed.
  bool Update(const Fingerprint& current) {
    const bool changed = hash_ != current.hash_;
    hash_ = current.hash_;
    return changed;
  }

private:
  template <class T>
  void AddOne(const T& value) {
    static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
    AddBytes(&value, sizeof value);  // NOLINT(bugprone-sizeof-expression): a pointer counts by its value.
  }

  void AddOne(const std::string& text) {
    AddOne(text.size());
    AddBytes(text.data(), text.size());
  }

  void AddBytes(const void* data, size_t size) {
    for (size_t done = 0; done < size; done += sizeof(uint64_t)) {
      uint64_t word = 0;
      std::memcpy(&word, static_cast<const char*>(data) + done, size - done < sizeof word ? size - done : sizeof word);
      hash_ = (hash_ ^ word) * 0x9e3779b97f4a7c15;
      hash_ ^= hash_ >> 29;
    }
  }

  uint64_t hash_ = 1;
};

}  // namespace quorvel

#pragma once

#include "engine/scene/describe.h"

namespace quorvel {

/// A set of up to 32 numbers or members of an enumeration. Content writes the bits as a number, or lists the members.
template <class Member>
struct BitMask {
  static constexpr int kSize = 32;

  int bits = 0;

  constexpr BitMask(int bits = 0) : bits(bits) {}

  /// Empty for a member that has no bit.
  static constexpr BitMask Of(Member member) {
    const auto index = static_cast<unsigned>(member);
    return index < kSize ? static_cast<int>(1u << index) : 0;
  }

  constexpr bool Overlaps(BitMask other) const { return (bits & other.bits) != 0; }
  constexpr bool Has(Member member) const { return Overlaps(Of(member)); }
};

template <class Member>
struct Coding<BitMask<Member>> {
  static void Read(BitMask<Member>& mask, const Json& json, Reader& reader) {
    if (!json.IsArray()) return reader.Read(mask.bits, json);
    std::vector<Member> members;
    reader.Read(members, json);
    mask.bits = 0;
    for (const Member member : members) {
      const int bit = mask.Of(member).bits;
      if (bit == 0) throw Error("expected a number from 0 to 31, found {}", static_cast<int>(member));
      mask.bits |= bit;
    }
  }
  static Json Write(BitMask<Member> mask, Dialect dialect) { return ToJson(mask.bits, dialect); }
  static std::string Name() { return "mask, or list of " + Coding<Member>::Name(); }
};

}  // namespace quorvel

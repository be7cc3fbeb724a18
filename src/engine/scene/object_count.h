#pragma once

#include <cstdint>

namespace quorvel {

/// Objects, components and assets that are alive, templates included: what a long run watches for leaks.
std::uint32_t LiveObjectCount();

}  // namespace quorvel

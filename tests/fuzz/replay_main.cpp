// Stands in for libFuzzer in the ordinary builds: plays every file given, or found below a folder given, and then
// that many inputs made from them by small random changes.
//
//   program [--runs N] [--seed N] PATH...

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The fuzz entry linked into the program defines this, and Play is its one caller here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

/// Pieces that change the meaning of text in the inputs' languages.
constexpr std::string_view kTokens[] = {"{",         "}",   "[",    "]",     "\"", ",",          ":",    "#",
                                        "-",         "0",   "1e39", "1e-45", "-1", "2147483648", "null", "true",
                                        "\"$type\"", "\"#", "(",    ")",     "[",  "*",          "/"};

// A file that cannot be opened gives an empty string and no error.
std::string Read(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

// Makes changed inputs from one seeded generator. Each result depends on the seed, on the inputs
// and their order, and on every draw before it, so adding or removing a draw changes all that
// follow.
class Mutator {
public:
  explicit Mutator(unsigned seed) : random_(seed) {}

  std::string Mutate(const std::vector<std::string>& inputs) {
    std::string bytes = inputs[Below(inputs.size())];
    // Makes one to four changes, each on top of the last, to a copy of the chosen input.
    for (size_t changes = 1 + Below(4); changes-- > 0;) Change(bytes, inputs);
    return bytes;
  }

private:
  // Gives 0 to bound - 1. Zero is handled apart, because bound - 1 would wrap round to the largest
  // size_t.
  size_t Below(size_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_); }

  void Change(std::string& bytes, const std::vector<std::string>& inputs) {
    // The position may equal the size, so that insertions can append and an empty input can grow.
    const size_t at = Below(bytes.size() + 1);
    // Stays within the bytes that are left: in 10 bytes at position 8, the length is at most 2,
    // and at the end it is 0.
    const size_t length = std::min(bytes.size() - at, Below(16) + 1);
    switch (Below(6)) {
      case 0:
        if (at < bytes.size()) bytes[at] = static_cast<char>(Below(256));
        break;
      case 1: bytes.insert(at, kTokens[Below(std::size(kTokens))]); break;
      case 2: bytes.erase(at, length); break;
      case 3: bytes.insert(at, bytes.substr(at, length)); break;
      case 4: bytes.resize(at); break;
      default: {
        const std::string& other = inputs[Below(inputs.size())];
        // A start at the very end inserts nothing; otherwise up to 64 bytes of the other input are
        // spliced in.
        const size_t from = Below(other.size() + 1);
        bytes.insert(at, other.substr(from, Below(64) + 1));
      }
    }
  }

  std::mt19937 random_;
};

void Play(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
  long runs = 0;
  unsigned seed = 1;
  std::vector<fs::path> paths;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--runs" && i + 1 < argc) {
      runs = std::atol(argv[++i]);
    } else if (argument == "--seed" && i + 1 < argc) {
      seed = static_cast<unsigned>(std::atol(argv[++i]));
    } else if (fs::is_directory(argument)) {
      for (const auto& entry : fs::recursive_directory_iterator(argument)) {
        if (entry.is_regular_file()) paths.push_back(entry.path());
      }
    } else {
      paths.emplace_back(argument);
    }
  }
  // The same arguments give the same inputs, whatever order the folders list them in.
  std::sort(paths.begin(), paths.end());
  std::vector<std::string> inputs;
  for (const fs::path& path : paths) inputs.push_back(Read(path));
  // Mutate picks from this list by index, so it must hold at least one input. Without paths, the
  // target runs on an empty one.
  if (inputs.empty()) inputs.emplace_back();

  for (const std::string& input : inputs) Play(input);
  Mutator mutator(seed);
  for (long run = 0; run < runs; ++run) Play(mutator.Mutate(inputs));
  std::printf("%zu inputs and %ld changed ones ran\n", inputs.size(), runs);
  return 0;
}

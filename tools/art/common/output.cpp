/*
 * Keeps the content folder from the command line and writes generated files below it, ending the
 * process with a message when either step fails.
 */
#include "art/common/output.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace quorvel::art {
namespace {

std::filesystem::path contentFolder;

}  // namespace

void OpenOutput(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CONTENT_FOLDER\n", argv[0]);
    std::exit(EXIT_FAILURE);
  }
  contentFolder = argv[1];
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const std::filesystem::path target = contentFolder / path;
  std::error_code reportedByTheWrite;
  std::filesystem::create_directories(target.parent_path(), reportedByTheWrite);

  std::ofstream file(target, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so the check below also sees an error that appears only then, such
  // as a full disk.
  file.close();
  if (!file) {
    std::fprintf(stderr, "error: cannot write %s\n", target.c_str());
    std::exit(EXIT_FAILURE);
  }
}

}  // namespace quorvel::art

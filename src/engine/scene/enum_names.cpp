#include "engine/scene/enum_names.h"

#include <cctype>

namespace quorvel::detail {

// The spelling ends in "values = {(E)-1, E::First, (E)1}]"; clang writes angle brackets in place of the braces.
std::vector<EnumMember> ParseEnumMembers(std::string_view spelling) {
  constexpr std::string_view kLead = "values = ";
  spelling.remove_prefix(spelling.find(kLead) + kLead.size() + 1);
  spelling.remove_suffix(2);

  std::vector<EnumMember> members;
  int value = -1, nesting = 0;
  size_t wordStart = 0;
  for (size_t at = 0; at <= spelling.size(); ++at) {
    const char c = at < spelling.size() ? spelling[at] : ',';
    if (c == '<' || c == '(') ++nesting;
    if (c == '>' || c == ')') --nesting;
    if (c == ',' && nesting == 0) {
      const std::string_view word = spelling.substr(wordStart, at - wordStart);
      if (!std::isdigit(word.front())) members.push_back({word, value});
      ++value;
    }
    if (!std::isalnum(c) && c != '_') wordStart = at + 1;
  }
  return members;
}

}  // namespace quorvel::detail

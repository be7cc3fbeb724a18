/*
 * Reads curves from their JSON forms and samples them, or expects an Error for keys that are
 * malformed or out of order.
 */
#include "engine/animation/animation_curve.h"

#include <gtest/gtest.h>

#include "engine/scene/describe.h"

namespace quorvel {
namespace {

AnimationCurve Read(std::string_view text) {
  AnimationCurve curve;
  Reader(Dialect::Content).Read(curve, Json::Parse(text));
  return curve;
}

TEST(AnimationCurve, FollowsItsKeysInEveryForm) {
  // A third number is the slope, so 0.25 gives 1 - 3/16 + 1/32 = 0.84375. An infinite slope holds
  // the value until the next key. Looping over 1 to 3 turns 3.5 into 1.5.
  const std::tuple<const char*, float, float> cases[] = {
      {"[]", 1, 0},
      {"7", -3, 7},
      {"[[0, 0], [2, 4], [3, 0]]", 0.5f, 1},
      {"[[0, 0], [2, 4], [3, 0]]", 2.25f, 3},
      {"[[0, 0], [2, 4]]", 9, 4},
      {"[[0, 1, 0], [1, 0, 0]]", 0.25f, 0.84375f},
      {R"([[0, 1, 0, "Infinity"], [1, 5]])", 0.9f, 1},
      {R"({"keys": [[1, 0], [3, 4]], "postWrapMode": "Loop"})", 3.5f, 1},
      {R"({"keys": [[1, 0], [3, 4]], "preWrapMode": "PingPong"})", 0.5f, 1}};
  for (const auto& [text, time, value] : cases) EXPECT_FLOAT_EQ(Read(text).Evaluate(time), value) << text;
  for (const char* text : {"[[1, 0], [0, 0]]", "[[1]]", "true"}) EXPECT_THROW(Read(text), Error) << text;
}

}  // namespace
}  // namespace quorvel

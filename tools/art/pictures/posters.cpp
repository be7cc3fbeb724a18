// The wide pictures of the level carousel and the loading screen. Each fills the middle band of its square.

#include <cmath>

#include <glm/glm.hpp>

#include "art/pictures/canvas.h"
#include "art/pictures/pictures.h"

namespace quorvel::art {
namespace {

// The band is 56 of the 100 units high, about 573 of 1024 pixels. Scene coordinates are those of
// the whole square, so what falls above 22 or below 78 isn't shown.
constexpr float kTop = 22, kBottom = 78;

// A scene painted in flat colours and glows from back to front: each call goes over what earlier
// ones left. Fill and Glow cut their shape with the frame, so scenery may run past the edges;
// Peak, Pines and Cottage go through Fill and inherit that.
class Poster {
public:
  Poster(uint32_t zenith, uint32_t horizon) : canvas_(1024, zenith) {
    // The sky blends from the top of the band and is fully the horizon colour from y 60 down; at y
    // 41 it is half and half.
    canvas_.Fill(frame_,
                 [=](Point p) { return glm::mix(Hex(zenith), Hex(horizon), glm::smoothstep(kTop, 60.f, p.y)); });
  }

  void Fill(const Shape& shape, uint32_t color) { canvas_.Fill(shape & frame_, Hex(color)); }

  void Glow(Point centre, float radius, uint32_t color) {
    canvas_.Fill(Circle(centre, radius) & frame_, [=](Point p) {
      // Just beyond the radius, in the soft edge of the circle, the difference turns negative, and
      // squaring would make it count again; the maximum stops that. Halfway out the opacity is
      // 0.75 / 4, about 0.19.
      const float nearness = glm::max(0.f, 1 - glm::distance(p, centre) / radius);
      return Hex(color, 0.75f * nearness * nearness);
    });
  }

  /// Lit from the left.
  void Peak(Point top, float width, uint32_t lit, uint32_t shaded, uint32_t snow) {
    // `width` is half the base, and the foot is 32 below the top: (14, 38) with a width of 36
    // spans x -22 to 50 at y 70.
    const Shape body = Polygon({top, top + Point(width, 32), top + Point(-width, 32)});
    Fill(body, lit);
    // The far corner, 60 to the right, covers the right flank for a width of up to 60, and the cut
    // with the body trims the rest. The bends on the left make the ridge.
    Fill(body & Polygon({top, top + Point(-1.5f, 9), top + Point(3, 16), top + Point(0, 32), top + Point(60, 32)}),
         shaded);
    // The sides reach 12 out at 8 down, where a peak of width 36 reaches 9, so the cap covers both
    // flanks.
    Fill(body & Polygon({top + Point(0, -3), top + Point(12, 8), top + Point(3, 5.5f), top + Point(0.5f, 8),
                         top + Point(-2, 5), top + Point(-12, 8)}),
         snow);
  }

  /// Each is x, the y of its foot, and its height.
  void Pines(std::initializer_list<glm::vec3> pines, uint32_t color) {
    for (const glm::vec3& pine : pines) {
      // Works in tree heights, y upwards from the foot: for {16, 60, 14} the tip, at(0, 1), is
      // (16, 46). The trunk goes down to -0.1, a little below the foot.
      const auto at = [&](float x, float y) { return Point(pine) + Point(x, -y) * pine.z; };
      Fill(Polygon({at(0, 1), at(0.15f, 0.66f), at(0.08f, 0.66f), at(0.22f, 0.38f), at(0.13f, 0.38f), at(0.29f, 0.1f),
                    at(0.03f, 0.1f), at(0.03f, -0.1f), at(-0.03f, -0.1f), at(-0.03f, 0.1f), at(-0.29f, 0.1f),
                    at(-0.13f, 0.38f), at(-0.22f, 0.38f), at(-0.08f, 0.66f), at(-0.15f, 0.66f)}),
           color);
    }
  }

  void Cottage(Point foot, uint32_t roof) {
    // Built round (0, 0) and then moved to the foot. The roof's lower edge, -3.6, is below the
    // wall's top, -4, so no gap shows between them.
    Fill(Box({-3.2f, -4}, {3.2f, 0.6f}).Moved(foot), 0xf3e4c4);
    Fill(Polygon({{-4.2f, -3.6f}, {-2.4f, -7}, {2.4f, -7}, {4.2f, -3.6f}}).Moved(foot), roof);
    Fill((Box({-2, -2.4f}, {-0.5f, 0.6f}) | Box({0.8f, -2.4f}, {2.2f, -1.1f})).Moved(foot), 0x6b4630);
  }

  void Save(const std::string& name) const { canvas_.Save("UI/Posters/" + name); }

private:
  const Shape frame_ = Box({0, kTop}, {100, kBottom}, 2.6f);
  Canvas canvas_;
};

void DrawOutpost() {
  constexpr uint32_t kTimber = 0x3a2440, kNight = 0x1d1733, kFire = 0xffc45c;
  Poster poster(0x433c86, 0xffa066);
  poster.Glow({66, 50}, 30, 0xffd9a0);
  poster.Fill(Circle({66, 49}, 7.5f), 0xffedb0);
  poster.Peak({14, 38}, 36, 0x9a6096, 0x805288, 0xf0b9b4);
  poster.Peak({92, 41}, 34, 0x9a6096, 0x805288, 0xf0b9b4);
  poster.Fill(Ellipse({50, 78}, {90, 21}), 0x5e4074);
  poster.Pines({{16, 60, 14}, {22, 60, 11}, {78, 60, 12}, {85, 60, 16}}, 0x5e4074);

  // Stakes 2.4 wide every 2.6 units leave a narrow gap; the sine varies the tips by up to 0.7
  // about y 57.
  for (float x = 1; x < 100; x += 2.6f) {
    const float top = 57 + std::sin(x * 2.1f) * 0.7f;
    poster.Fill(Polygon({{x - 1.2f, 70}, {x - 1.2f, top + 2}, {x, top}, {x + 1.2f, top + 2}, {x + 1.2f, 70}}), kTimber);
  }
  // The tower's legs end at y 62, in front of the fence, and merge with it because both have the
  // same colour.
  poster.Fill(Polygon({{25, 37.5f}, {33, 31}, {41, 37.5f}}) | Box({27, 42}, {39, 46}) |
                  Line({{28.5f, 37}, {28.5f, 45}, {26.5f, 62}, {37.5f, 46}}, 0.9f) |
                  Line({{37.5f, 37}, {37.5f, 45}, {39.5f, 62}, {28.5f, 46}}, 0.9f) |
                  Line({{33, 32}, {33, 26.5f}}, 0.4f),
              kTimber);
  poster.Fill(Polygon({{33, 26.3f}, {38.5f, 27.8f}, {33, 29.3f}}), 0xe5564e);
  // Painted over the stakes to open the gate; the posts that follow cover its side edges.
  poster.Fill(Box({50, 58.5f}, {59, 70}), 0xf79a4e);
  poster.Fill(Box({48.5f, 52}, {50.5f, 70}) | Box({58.5f, 52}, {60.5f, 70}) | Box({47, 55.5f}, {62, 58.5f}), kTimber);
  for (const Point& flame : {Point(33, 40), Point(49.5f, 50.6f), Point(59.5f, 50.6f)}) {
    poster.Glow(flame, 6, kFire);
    poster.Fill(Leaf(flame + Point(0, 1.4f), flame - Point(0, 1.6f), 1.6f), kFire);
  }

  poster.Fill(Ellipse({50, 84}, {100, 16}), kNight);
  poster.Fill(Polygon({{50.5f, 68}, {58.5f, 68}, {68, 78}, {42, 78}}), 0x74423f);
  poster.Pines({{3, 74, 36}, {13, 76, 24}, {96, 75, 34}, {87, 77, 21}}, kNight);
  for (const Point& eyes : {Point(24, 73.5f), Point(33, 75), Point(76, 73)}) {
    // The glow goes under the eyes, which would otherwise take on its colour.
    poster.Glow(eyes, 3, 0x9dff6a);
    poster.Fill(Circle(eyes - Point(0.8f, 0), 0.38f) | Circle(eyes + Point(0.8f, 0), 0.38f), 0xd6ff9a);
  }
  poster.Save("Outpost");
}

void DrawHighlands() {
  Poster poster(0x4f93e6, 0xd4ecf7);
  poster.Glow({16, 31}, 22, 0xfff6d0);
  poster.Fill(Circle({16, 31}, 4), 0xfffbe6);
  const Shape cloud =
      (Circle({0, 0}, 3.4f) | Circle({4.4f, 1}, 2.6f) | Circle({-4.4f, 1.4f}, 2.2f)) & Box({-9, -5}, {9, 2.2f});
  poster.Fill(cloud.Moved({31, 34}) | cloud.Moved({72, 28}), 0xffffff);
  poster.Peak({22, 41}, 34, 0x9db6dc, 0x85a0cc, 0xf4f8ff);
  poster.Peak({52, 31}, 30, 0x8ea6d2, 0x7289bb, 0xf4f8ff);
  poster.Fill(Ellipse({25, 76}, {62, 19}), 0x86bb5c);

  poster.Fill(Polygon({{100, 40}, {83, 40}, {81, 50}, {73, 51}, {69, 72}, {100, 72}}), 0xa79b9a);
  poster.Fill(Polygon({{100, 40}, {92, 40}, {89, 53}, {82, 55}, {83, 72}, {100, 72}}), 0x877d88);
  poster.Fill(Line({{83, 40}, {100, 40}}, 1.8f) | Line({{73, 51}, {81, 50.3f}}, 1.6f), 0x6fae4c);
  poster.Pines({{91, 39, 9}, {96, 39, 12}, {6, 58, 9}, {11, 57.5f, 7}, {64, 62, 9}}, 0x37795a);
  poster.Fill(Line({{85, 40}, {85, 35}}, 0.7f) | Curve({85, 35.4f}, {70, 53}, {55, 57}, 0.25f) |
                  Line({{55, 56.6f}, {55, 62}}, 0.7f),
              0x5a3d2b);

  poster.Fill(Polygon({{17.6f, 60}, {18.8f, 49}, {21, 46}, {23.2f, 49}, {24.4f, 60}}), 0xf3e4c4);
  // The hub (21, 49.5) is given to both calls, so that the sail is copied and turned about it and
  // not about the canvas's middle.
  poster.Fill(
      Box({20.9f, 40.5f}, {22.9f, 48}).Repeated(4, {21, 49.5f}).Turned(25, {21, 49.5f}) | Circle({21, 49.5f}, 0.9f),
      0x9a6238);
  poster.Cottage({34, 61}, 0xc9494b);
  poster.Cottage({46, 64}, 0xd9a441);
  poster.Fill(Ellipse({70, 86}, {80, 19}), 0x62a348);
  poster.Fill(Polygon({{40, 68.4f}, {44, 68}, {51, 72}, {49, 78}, {35, 78}, {44, 72.5f}}), 0xd9b77c);
  poster.Pines({{4, 77, 26}, {13, 79, 18}, {95, 78, 22}, {87, 79, 15}}, 0x1f5a4a);
  poster.Save("Highlands");
}

void DrawCamp() {
  Poster poster(0x1b2050, 0x6a5a9e);
  for (int star = 0; star < 16; ++star) {
    // The remainder gives sizes 0.5, 0.75 and 1 in turn. The peaks are painted later and hide the
    // stars behind them.
    poster.Fill(Star({4 + star * 6.1f, 33 + std::sin(star * 2.4f) * 8}, 4, 0.5f + 0.25f * (star % 3), 0.2f), 0xf3eeff);
  }
  poster.Glow({74, 34}, 18, 0xc9c4ff);
  // The second circle is subtracted and not painted, so the sky and the glow show in the dark part
  // of the moon.
  poster.Fill(Circle({74, 34}, 4.6f) - Circle({76.2f, 32.6f}, 4), 0xfff3cf);
  poster.Peak({36, 36}, 36, 0x4d4a8c, 0x3d3b78, 0xbdb8ec);
  poster.Peak({68, 45}, 38, 0x444282, 0x36356d, 0xa9a5dc);
  poster.Fill(Ellipse({50, 82}, {95, 20}), 0x22365a);
  poster.Pines({{20, 65, 15}, {27, 64, 11}, {76, 64, 13}, {83, 65, 17}}, 0x22365a);
  // Tints the ground and the far pines; the tent and the logs come after it and keep their flat
  // colours.
  poster.Glow({57, 69}, 22, 0xff9a48);
  poster.Fill(Polygon({{29, 71}, {32, 60}, {43, 59}, {50, 71}}), 0x9a6a58);
  // The opening is cut out of the front, so the darker side painted before it shows through.
  poster.Fill(Polygon({{37, 71.5f}, {43, 59}, {50, 71}}) - Polygon({{41, 72}, {43.2f, 63}, {46, 72}}), 0xf0bd84);
  poster.Fill(Line({{54, 72}, {60, 70.6f}}, 1) | Line({{54, 70.6f}, {60, 72}}, 1), 0x4a2c24);
  poster.Fill(Leaf({57, 71.4f}, {57.4f, 64}, 4), 0xff8a3a);
  poster.Fill(Leaf({57, 71.2f}, {57, 67}, 2), 0xffe08a);
  poster.Pines({{4, 78, 38}, {14, 80, 25}, {96, 79, 35}, {88, 80, 22}}, 0x121a33);
  poster.Save("Camp");
}

}  // namespace

void DrawPosters() {
  DrawOutpost();
  DrawHighlands();
  DrawCamp();
}

}  // namespace quorvel::art

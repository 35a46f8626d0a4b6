/*
 * Checks triangulations by count and by area, without fixing which triangles are chosen. Each
 * polygon is tried in both windings, and circles are checked by how far their points lie from the
 * centre.
 */
#include "runtime/Triangulator.h"

#include <gtest/gtest.h>

#include <cmath>

using runtime::Triangulator;
using Points = std::vector<Triangulator::Point>;

namespace {

double area(const Points& p, const std::vector<int>& tris) {
  double sum = 0;
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    const auto &a = p[std::size_t(tris[i])], &b = p[std::size_t(tris[i + 1])], &c = p[std::size_t(tris[i + 2])];
    // Half the cross product is the triangle's area. Taking it without its sign keeps triangles of
    // opposite winding from cancelling out.
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
  }
  return sum;
}

Points reversed(Points p) { return {p.rbegin(), p.rend()}; }

}  // namespace

TEST(Triangulator, CoversPolygonsOfEitherWindingExactly) {
  struct Case {
    const char* name;
    Points points;
    double area;
  };
  // The arrow's notch is what makes it hard: filled in, the shape would have an area of 50 and not
  // 30.
  const Case cases[] = {
      {"square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
      {"L shape", {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}}, 300},
      {"arrow", {{0, 0}, {10, 5}, {0, 10}, {4, 5}}, 30},
      {"comb", {{0, 0}, {30, 0}, {30, 20}, {25, 20}, {25, 5}, {20, 5}, {20, 20}, {10, 20}, {10, 5}, {5, 5}, {5, 20}, {0, 20}}, 450},
  };
  for (const Case& c : cases) {
    for (const Points& p : {c.points, reversed(c.points)}) {
      auto tris = Triangulator::polygon(p);
      // A polygon of n corners takes n - 2 triangles of three indices each, so the L shape with 6
      // corners gives 12.
      EXPECT_EQ(tris.size(), (p.size() - 2) * 3) << c.name;
      EXPECT_NEAR(area(p, tris), c.area, 1e-6) << c.name;
    }
  }
}

TEST(Triangulator, TooFewPointsGiveNothing) {
  EXPECT_TRUE(Triangulator::polygon({}).empty());
  EXPECT_TRUE(Triangulator::polygon({{0, 0}, {1, 1}}).empty());
}

TEST(Triangulator, CirclesGetMoreSegmentsWhenLarger) {
  auto small = Triangulator::circle(0, 0, 4);
  auto large = Triangulator::circle(5, 5, 100, 2);
  EXPECT_GE(small.size(), 12u);
  EXPECT_GT(large.size(), small.size());
  for (const auto& p : large) EXPECT_NEAR(std::hypot(p.x - 5, p.y - 5), 100, 1e-3);
}

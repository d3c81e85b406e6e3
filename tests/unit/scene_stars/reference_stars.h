// The stars a seed must give, worked out here from the generator's formula
// and the placement rule, without the saver's code.
#ifndef VORTALINE_TESTS_REFERENCE_STARS_H
#define VORTALINE_TESTS_REFERENCE_STARS_H

#include <cstdint>
#include <vector>

struct ReferenceStar {
  float x;
  float y;
  float z;
};

class ReferenceRandom {
 public:
  explicit ReferenceRandom(std::uint32_t seed) : state_(seed) {}
  int next() {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

 private:
  std::uint32_t state_;
};

inline ReferenceStar nextReferenceStar(ReferenceRandom& random) {
  ReferenceStar star{};
  star.x = static_cast<float>((random.next() % 2000 + 1) * 0.01);
  if (random.next() % 2 == 1) star.x = -star.x;
  star.y = static_cast<float>((random.next() % 2000 + 1) * 0.01);
  if (random.next() % 2 == 1) star.y = -star.y;
  star.z = static_cast<float>(-(random.next() % 40 + 1));
  return star;
}

inline std::vector<ReferenceStar> referenceStars(std::uint32_t seed, int count) {
  ReferenceRandom random(seed);
  std::vector<ReferenceStar> stars;
  for (int i = 0; i < count; ++i) stars.push_back(nextReferenceStar(random));
  return stars;
}

#endif

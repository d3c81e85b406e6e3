// The backdrop: star streaks rushing towards the viewer, white at the head
// and dark grey at the tail, the whole field turning about the view axis.
#ifndef VORTALINE_SAVER_STAR_FIELD_H
#define VORTALINE_SAVER_STAR_FIELD_H

#include <cstdint>
#include <memory>

constexpr std::int32_t kMaxStars = 9999;

class StarField {
 public:
  // Places count stars at random, five draws each (x magnitude, x sign,
  // y magnitude, y sign, z): x and y in +-0.01..+-20.00 in steps of 0.01, z
  // a whole number in -40..-1. A count of 0 or less gives an empty field and
  // takes no draws; a count above kMaxStars places kMaxStars stars.
  StarField(std::int32_t count, float streakLength);
  ~StarField();
  StarField(const StarField&) = delete;
  StarField& operator=(const StarField&) = delete;

  // Each star as a line streakLength long behind its position, under the
  // caller's modelview matrix; leaves the matrix stack as found and
  // lighting enabled.
  void draw() const;
  // Turns the field by step degrees, wrapped once into 0..360.
  void rotate(float step);
  // Moves every star step units towards the viewer; one that reaches z = 4
  // jumps back by 44.
  void advance(float step);

  std::int32_t count() const { return count_; }
  float streakLength() const { return streakLength_; }
  float angle() const { return angle_; }
  float starX(std::int32_t i) const { return *starX_[i]; }
  float starY(std::int32_t i) const { return *starY_[i]; }
  float starZ(std::int32_t i) const { return *starZ_[i]; }

 private:
  // Each coordinate lives in its own allocation, made once at construction;
  // entries from count_ on stay empty.
  std::unique_ptr<float> starX_[kMaxStars];
  std::unique_ptr<float> starY_[kMaxStars];
  std::unique_ptr<float> starZ_[kMaxStars];
  std::int32_t count_;
  float streakLength_;
  float angle_;
};

#endif

#pragma once
// How the story spread pages through a guest's stories: one leaf is a left page and the
// right page that continues it, both showing the same text scrolled, so a leaf count and
// two scroll offsets are all a turn changes. Plain rules; the page only draws them.

#include "engine/core/math.h"

#include <string>

namespace game {

inline constexpr engine::Rect2 STORY_LEFT_TEXT{30, 82, 300, 320};
inline constexpr engine::Rect2 STORY_RIGHT_TEXT{30, 30, 300, 372};
// What one leaf shows of the text: the left box, then the right one.
inline constexpr float STORY_LEAF_HEIGHT = STORY_LEFT_TEXT.size.y + STORY_RIGHT_TEXT.size.y;
// A turn back onto an earlier story asks for its last leaf; the measurement clamps it.
inline constexpr int STORY_LAST_LEAF = 9999;

int story_leaf_count(float content_height);

// Where the spread stands: which story of how many, which leaf of how many.
struct StoryPlace {
    int story = 0;
    int stories = 0;
    int leaf = 0;
    int leaves = 1;
};

// What the spread shows for its place.
struct StoryLeafView {
    float left_offset = 0.0f;
    float right_offset = 0.0f;
    bool several_leaves = false;  // the counter "· n/count" shows only then
    bool back = false;
    bool forward = false;
};
StoryLeafView story_leaf_view(const StoryPlace& place);

// A turn either scrolls within the story or moves to another one, which is rebuilt and
// measured again; `place` is left where the turn lands.
enum class StoryTurn { None, Leaf, Story };
StoryTurn turn_story_forward(StoryPlace& place);
StoryTurn turn_story_back(StoryPlace& place);

// The measurement of a rebuild, a frame after it: applies only while no newer rebuild
// has started. Clamps the leaf into the measured count.
class StoryMeasure {
  public:
    int begin() { return ++token_; }
    bool is_current(int token) const { return token == token_; }
    // Answers false, changing nothing, for a token a newer rebuild has overtaken.
    bool apply(int token, float content_height, StoryPlace& place) const;

  private:
    int token_ = 0;
};

}  // namespace game

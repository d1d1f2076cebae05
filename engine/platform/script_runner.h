#pragma once
// Plays an automation script against the running app as a player would:
// pointer, touch, key and text input go in as SDL events, through the same
// translation as real ones; waits count game seconds or frames; asserts read
// the tree. Steps once at the start of every frame. A failed assert prints
// "NAME:LINE: expected ..., saw ..." and the line as written, and quits with
// a non-zero code.

#include <cstdint>
#include <string>

#include "engine/core/signal.h"
#include "engine/platform/script.h"

union SDL_Event;

namespace engine {

class App;
class Node;

class ScriptRunner {
  public:
    static constexpr int FAILED_EXIT_CODE = 3;

    // Starts stepping with the app's next frame; `quit_at_end` quits once the
    // last command has run.
    ScriptRunner(App& app, Script script, bool quit_at_end);

    bool finished() const { return next_ >= script_.commands.size(); }
    bool failed() const { return failed_; }
    const std::string& failure() const { return failure_; }

    // What one frame does; public so tests can drive it.
    void step();

  private:
    enum class Outcome { NEXT, NEXT_FRAME, AGAIN };

    Outcome run(const ScriptCommand& c);
    Outcome pointer(const ScriptCommand& c);
    Outcome gesture(const ScriptCommand& c);
    Outcome touch(const ScriptCommand& c);
    Outcome pinch(const ScriptCommand& c);
    Outcome keys(const ScriptCommand& c);
    Outcome window(const ScriptCommand& c);
    Outcome waits(const ScriptCommand& c);
    Outcome check(const ScriptCommand& c);
    Outcome call(const ScriptCommand& c);
    void fail(const ScriptCommand& c, const std::string& what);

    // Where a target lies on the canvas; false (and the run failed) when its node is missing.
    bool locate(const ScriptCommand& c, const ScriptTarget& t, Vec2& at);
    Node* find(const std::string& path) const;
    // In the tree and not hidden by itself or an ancestor.
    static bool shown(const Node* node);

    void push(SDL_Event& e);
    void push_motion(Vec2 canvas_point);
    void push_button(Vec2 canvas_point, int button, bool pressed, int clicks = 1);
    void push_finger(int finger, Vec2 canvas_point, uint32_t type);
    void push_key(const ScriptKey& key, bool pressed, bool repeat);
    void push_close();
    void push_text(const std::string& utf8);
    Vec2 to_window(Vec2 canvas_point) const;
    uint32_t window_id() const;

    App& app_;
    Script script_;
    bool quit_at_end_;
    ScopedConnection connection_;
    size_t next_ = 0;
    bool failed_ = false;
    std::string failure_;

    // The command in progress.
    int phase_ = 0;
    int frames_ = 0;
    double game_seconds_ = 0;
    double real_seconds_ = 0;
    Vec2 from_, to_;  // canvas points

    Vec2 pointer_at_;  // window coordinates of the last pointer event
    uint32_t buttons_held_ = 0;
};

}  // namespace engine

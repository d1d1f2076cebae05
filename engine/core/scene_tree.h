#pragma once
// Owns the root node and runs frames: per-frame processing in tree order,
// fixed 60 Hz steps, timers, tweens, deferred calls and frees at the end of
// the frame. Keeps groups in tree order and routes input in three phases.
//
// What runs when:
//   visible and enabled            process, input, timers, tweens, signals
//   hidden room (DISABLED subtree) timers, tweens, signals (no process, no input)
//   paused, node pausable          signals only
//   paused, node ALWAYS            everything
// A timer or tween with an owner follows the owner's pause exemption (and
// waits while the owner is outside the tree); an ownerless one follows its
// own `process_always`.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/signal.h"
#include "engine/core/timer.h"
#include "engine/core/tween.h"

namespace engine {

class SceneTree : public DeferredQueue {
  public:
    static constexpr double FIXED_STEP = 1.0 / 60.0;
    static constexpr int DEFAULT_MAX_FIXED_STEPS = 8;

    SceneTree();
    ~SceneTree() override;
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    Node* root() const { return root_.get(); }

    // One frame: process, fixed steps, timers, tweens, deferred calls, frees.
    // dt is already scaled by the time scale.
    void frame(double dt);
    uint64_t frame_count() const { return frame_count_; }

    void set_paused(bool paused);
    bool is_paused() const { return paused_; }

    // The game-wide factor the main loop multiplies every frame's time by.
    void set_time_scale(double scale) { time_scale_ = scale > 0 ? scale : 0; }
    double time_scale() const { return time_scale_; }

    // Fixed steps beyond the cap are dropped, not carried over.
    void set_max_fixed_steps_per_frame(int steps) { max_fixed_steps_ = steps > 0 ? steps : 1; }
    int max_fixed_steps_per_frame() const { return max_fixed_steps_; }
    int fixed_steps_last_frame() const { return fixed_steps_last_frame_; }

    // Placement of the world layer (0) on the canvas; a camera sets it.
    void set_canvas_transform(const Transform2D& t) { canvas_transform_ = t; }
    const Transform2D& canvas_transform() const { return canvas_transform_; }

    // Runs at the end of the frame, in order; calls queued meanwhile run in the same flush.
    void call_deferred(std::function<void()> fn) override;

    std::shared_ptr<Timer> create_timer(double seconds, const Node* owner = nullptr,
                                        bool process_always = false, bool one_shot = true);
    // The tween starts with the next frame.
    std::shared_ptr<Tween> create_tween(Node* owner = nullptr);

    // Members in tree order.
    std::vector<Node*> get_nodes_in_group(std::string_view group);
    Node* first_node_in_group(std::string_view group);
    size_t group_size(std::string_view group) const;
    // The group's first member if it is a T, else null.
    template <class T>
    T* first_in_group(std::string_view group) {
        return dynamic_cast<T*>(first_node_in_group(group));
    }
    // The members that are a T, in tree order.
    template <class T>
    std::vector<T*> nodes_in_group(std::string_view group) {
        std::vector<T*> out;
        for (Node* n : sorted_group(group))
            if (T* t = dynamic_cast<T*>(n)) out.push_back(t);
        return out;
    }

    // Observers (`input`, tree order), then the controls' handler, then
    // `unhandled_input` topmost first; any of them may mark it handled.
    void dispatch_input(InputEvent& event);
    // For a node's input hooks: the event being dispatched is consumed.
    void set_input_as_handled();
    void set_control_input_handler(std::function<bool(InputEvent&)> handler) {
        control_handler_ = std::move(handler);
    }

    size_t node_count();

    Signal<Node*> node_added;
    Signal<Node*> node_removed;

  private:
    friend class Node;

    struct Group {
        std::vector<Node*> members;
        uint64_t sorted_at = UINT64_MAX;
    };

    void enter_subtree(Node* node);
    void propagate_enter(Node* node);
    void propagate_ready(Node* node);
    void exit_subtree(Node* node);
    void propagate_exit(Node* node);
    void structure_changed() { order_dirty_ = true; }
    void group_added(const std::string& group, Node* node);
    void group_removed(const std::string& group, Node* node);
    void enqueue_free(Node* node);

    void refresh_order();
    const std::vector<Node*>& sorted_group(std::string_view group);
    bool exited_during_pass(const Node* node) const;

    void process_pass(double dt);
    void fixed_pass(double dt);
    void run_fixed_steps(double dt);
    void tick_timers(double dt);
    void step_tweens(double dt);
    bool owned_may_run(const Node* owner, bool tracked_alive, bool process_always) const;
    bool flush_deferred();
    bool flush_frees();

    std::unique_ptr<Node> root_;
    std::map<std::string, Group, std::less<>> groups_;
    std::vector<Node*> ordered_;
    std::vector<Node*> process_list_;
    std::vector<Node*> input_list_;
    std::vector<Node*> unhandled_list_;
    bool order_dirty_ = true;
    uint64_t order_generation_ = 0;

    // Nodes that left the tree during a pass over a snapshot of the lists.
    std::unordered_set<const Node*> exited_;
    int pass_depth_ = 0;

    std::vector<std::function<void()>> deferred_;
    std::vector<std::pair<Node*, std::weak_ptr<void>>> free_queue_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;

    std::function<bool(InputEvent&)> control_handler_;
    InputEvent* dispatching_ = nullptr;

    Transform2D canvas_transform_;
    double time_scale_ = 1.0;
    double fixed_accumulator_ = 0;
    int max_fixed_steps_ = DEFAULT_MAX_FIXED_STEPS;
    int fixed_steps_last_frame_ = 0;
    uint64_t frame_count_ = 0;
    bool in_frame_ = false;
    bool paused_ = false;
    bool tearing_down_ = false;
};

}  // namespace engine

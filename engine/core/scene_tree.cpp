/*
 * Drives a tree of nodes: it runs their enter, ready and exit hooks, keeps groups and a
 * depth-first order, and hands out frames and input. A frame goes through process, fixed steps,
 * timers and tweens, then alternates deferred calls and queued frees until both queues are empty.
 * Structural changes only mark the order dirty, and refresh_order rebuilds the lists when they are
 * next needed. Passes walk copies of those lists, and exited_ records the nodes that left
 * meanwhile, because their pointers may no longer be valid.
 */
#include "engine/core/scene_tree.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

namespace {
// Deferred calls that keep queueing more would hang the frame; past this many
// rounds the rest waits for the next frame.
constexpr int MAX_FLUSH_ROUNDS = 1000;
}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    enter_subtree(root_.get());
}

SceneTree::~SceneTree() {
    // Set before any exit hook runs, so that hooks can no longer queue deferred calls or frees and
    // node_removed stays silent.
    tearing_down_ = true;
    if (root_) propagate_exit(root_.get());
    deferred_.clear();
    free_queue_.clear();
    timers_.clear();
    tweens_.clear();
    // Nodes are destroyed last, once the queues, timers and tweens that may refer to them have
    // been dropped.
    root_.reset();
}

// ---- tree membership -------------------------------------------------------

void SceneTree::enter_subtree(Node* node) {
    // The whole subtree enters before any node becomes ready, so a ready hook can already find its
    // siblings and children inside the tree.
    propagate_enter(node);
    propagate_ready(node);
}

void SceneTree::propagate_enter(Node* node) {
    // Set before the hooks, which may use tree().
    node->tree_ = this;
    order_dirty_ = true;
    for (const std::string& g : node->groups_) group_added(g, node);
    // Picks up a queue_free made while the node was outside a tree.
    if (node->queued_free_) enqueue_free(node);
    node->enter_tree();
    node->tree_entered.emit();
    node_added.emit(node);
    // A hook may add children (they enter on their own) or remove some.
    for (size_t i = 0; i < node->children_.size(); ++i) {
        Node* child = node->children_[i].get();
        // A child added by a hook has already entered through add_child; the test keeps its hooks
        // from running twice.
        if (child->tree_ != this) propagate_enter(child);
    }
}

void SceneTree::propagate_ready(Node* node) {
    for (size_t i = 0; i < node->children_.size(); ++i) {
        Node* child = node->children_[i].get();
        if (child->tree_ == this) propagate_ready(child);
    }
    // The flag stays set after an exit, so a node that is removed and added again gets enter_tree
    // but no second ready. The tree test covers a child's ready hook that has taken this node out.
    if (node->ready_done_ || node->tree_ != this) return;
    node->ready_done_ = true;
    node->ready();
    node->ready_signal.emit();
}

void SceneTree::exit_subtree(Node* node) {
    propagate_exit(node);
}

void SceneTree::propagate_exit(Node* node) {
    // Children leave first, the last one first.
    for (size_t i = node->children_.size(); i-- > 0;) {
        // An exit hook may have removed several children at once, leaving the index past the end.
        if (i >= node->children_.size()) continue;
        Node* child = node->children_[i].get();
        if (child->tree_ == this) propagate_exit(child);
    }
    // A child's exit hook may have removed this node already, in which case its own exit has been
    // done.
    if (node->tree_ != this) return;
    node->exit_tree();
    node->tree_exiting.emit();
    for (const std::string& g : node->groups_) group_removed(g, node);
    // Cleared only after exit_tree and tree_exiting, so both can still use the tree.
    node->tree_ = nullptr;
    order_dirty_ = true;
    // Outside a pass no snapshot can hold the pointer, so nothing needs recording.
    if (pass_depth_ > 0) exited_.insert(node);
    if (!tearing_down_) node_removed.emit(node);
}

// ---- groups and order ------------------------------------------------------

void SceneTree::group_added(const std::string& group, Node* node) {
    Group& g = groups_[group];
    g.members.push_back(node);
    // Matches no generation in practice, which forces a sort at the next lookup.
    g.sorted_at = UINT64_MAX;
}

void SceneTree::group_removed(const std::string& group, Node* node) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    std::erase(it->second.members, node);
    if (it->second.members.empty()) groups_.erase(it);
}

void SceneTree::refresh_order() {
    if (!order_dirty_) return;
    order_dirty_ = false;
    // A new generation makes the sorting of every group stale at once; each is sorted again only
    // when asked for.
    ++order_generation_;
    ordered_.clear();
    process_list_.clear();
    input_list_.clear();
    unhandled_list_.clear();
    // Depth first without recursion: trees of rooms nest deep enough.
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->tree_order_ = ordered_.size();
        ordered_.push_back(n);
        // Both kinds of processing share one list, so each pass tests its own flag again.
        if (n->process_ || n->fixed_process_) process_list_.push_back(n);
        if (n->process_input_) input_list_.push_back(n);
        if (n->process_unhandled_input_) unhandled_list_.push_back(n);
        // Pushed in reverse so that the first child is popped first: a root with children A and B,
        // where A holds A1, is numbered root 0, A 1, A1 2, B 3.
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it)
            stack.push_back(it->get());
    }
}

const std::vector<Node*>& SceneTree::sorted_group(std::string_view group) {
    static const std::vector<Node*> EMPTY;
    auto it = groups_.find(group);
    if (it == groups_.end()) return EMPTY;
    refresh_order();
    Group& g = it->second;
    if (g.sorted_at != order_generation_) {
        std::sort(g.members.begin(), g.members.end(),
                  [](const Node* a, const Node* b) { return a->tree_order_ < b->tree_order_; });
        g.sorted_at = order_generation_;
    }
    return g.members;
}

std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) {
    // Returns a copy, so the caller may add or remove members while looping over it.
    return sorted_group(group);
}

Node* SceneTree::first_node_in_group(std::string_view group) {
    const auto& members = sorted_group(group);
    return members.empty() ? nullptr : members.front();
}

size_t SceneTree::group_size(std::string_view group) const {
    auto it = groups_.find(group);
    return it == groups_.end() ? 0 : it->second.members.size();
}

size_t SceneTree::node_count() {
    refresh_order();
    return ordered_.size();
}

bool SceneTree::exited_during_pass(const Node* node) const {
    // Looks up the address only and never follows it, since the node may have been destroyed.
    return !exited_.empty() && exited_.count(node) != 0;
}

// ---- frames ----------------------------------------------------------------

void SceneTree::set_paused(bool paused) {
    paused_ = paused;
}

void SceneTree::frame(double dt) {
    // Negative and NaN times count as 0.
    if (!(dt > 0)) dt = 0;
    ++frame_count_;
    in_frame_ = true;
    process_pass(dt);
    run_fixed_steps(dt);
    tick_timers(dt);
    step_tweens(dt);
    // A deferred call may queue a free, and the exit hooks of a free may defer more calls, so both
    // are repeated until a round finds nothing.
    for (int round = 0; round < MAX_FLUSH_ROUNDS; ++round) {
        const bool ran = flush_deferred();
        const bool freed = flush_frees();
        if (!ran && !freed) break;
    }
    in_frame_ = false;
}

// The pass works on a snapshot: nodes added meanwhile start next frame, nodes
// that leave meanwhile are skipped.
void SceneTree::process_pass(double dt) {
    refresh_order();
    const std::vector<Node*> list = process_list_;
    ++pass_depth_;
    for (Node* n : list) {
        // Must come before any access through n. A node that left and came back during the pass is
        // skipped too, because its entry remains.
        if (exited_during_pass(n)) continue;
        if (n->process_ && n->can_process()) n->process(dt);
    }
    // Passes can nest, for example when a process hook dispatches input. Only the outermost one
    // may clear the record, as the outer snapshots still rely on it.
    if (--pass_depth_ == 0) exited_.clear();
}

void SceneTree::fixed_pass(double dt) {
    // Refreshed for each step, so a node added during process_pass can have its first fixed step
    // in the same frame.
    refresh_order();
    const std::vector<Node*> list = process_list_;
    ++pass_depth_;
    for (Node* n : list) {
        if (exited_during_pass(n)) continue;
        if (n->fixed_process_ && n->can_process()) n->fixed_process(dt);
    }
    if (--pass_depth_ == 0) exited_.clear();
}

void SceneTree::run_fixed_steps(double dt) {
    fixed_accumulator_ += dt;
    // A hair of slack so that frames of exactly 1/60 s give one step each.
    constexpr double SLACK = 1e-9;
    // With a step of 1/60 s, 0.04 s gathered gives floor(2.4) = 2 steps and leaves about 0.0067 s
    // for the next frame.
    int steps = static_cast<int>(std::floor((fixed_accumulator_ + SLACK) / FIXED_STEP));
    if (steps > max_fixed_steps_) {
        // After a stall the lag is dropped rather than caught up over later frames.
        steps = max_fixed_steps_;
        fixed_accumulator_ = std::fmod(fixed_accumulator_ + SLACK, FIXED_STEP);
    } else {
        // The slack can grant a step slightly early, which would leave a tiny negative rest
        // without the max.
        fixed_accumulator_ = std::max(0.0, fixed_accumulator_ - steps * FIXED_STEP);
    }
    fixed_steps_last_frame_ = steps;
    for (int i = 0; i < steps; ++i) fixed_pass(FIXED_STEP);
}

bool SceneTree::owned_may_run(const Node* owner, bool tracked_alive, bool process_always) const {
    if (owner) {
        // Liveness is tested first because the owner pointer may dangle. With an owner,
        // process_always is not consulted.
        if (!tracked_alive || !owner->is_inside_tree()) return false;
        // DISABLED (a hidden room) does not stop them; pausing does.
        return !paused_ || owner->is_pause_exempt();
    }
    return !paused_ || process_always;
}

std::shared_ptr<Timer> SceneTree::create_timer(double seconds, const Node* owner,
                                               bool process_always, bool one_shot) {
    auto timer = std::make_shared<Timer>(seconds, owner, process_always, one_shot);
    // A timer made during a frame skips the rest of that frame, so it is not charged for time that
    // passed before it existed.
    timer->first_frame_ = frame_count_ + 1;
    timers_.push_back(timer);
    return timer;
}

void SceneTree::tick_timers(double dt) {
    // The copy keeps each timer alive and the loop valid while timeout handlers create or stop
    // timers.
    const std::vector<std::shared_ptr<Timer>> list = timers_;
    for (const auto& t : list) {
        if (t->stopped_) continue;
        const bool alive = !t->owner_ || !t->owner_life_.expired();
        if (!alive) {
            t->stopped_ = true;
            continue;
        }
        if (t->first_frame_ > frame_count_) continue;
        if (!owned_may_run(t->owner_, alive, t->process_always_)) continue;
        t->time_left_ -= dt;
        if (t->time_left_ > 0) continue;
        // Time left is settled before the signal, so handlers see the new state. A repeating timer
        // with a wait of 0.5 restarts at 0.3 whether it overshot by 0.2 or by 1.2; with a wait of
        // 0 it fires on every frame it may run.
        if (t->one_shot_) {
            t->stopped_ = true;
            t->time_left_ = 0;
        } else if (t->wait_time_ > 0) {
            // At most one timeout per frame; the phase is kept for the next ones.
            t->time_left_ = t->wait_time_ - std::fmod(-t->time_left_, t->wait_time_);
        } else {
            t->time_left_ = 0;
        }
        t->timeout.emit();
    }
    std::erase_if(timers_, [](const auto& t) { return t->stopped_; });
}

std::shared_ptr<Tween> SceneTree::create_tween(Node* owner) {
    auto tween = std::make_shared<Tween>(owner);
    tween->first_frame_ = frame_count_ + 1;
    tweens_.push_back(tween);
    return tween;
}

void SceneTree::step_tweens(double dt) {
    // Copied for the same reason as the timers: create_tween may grow tweens_ while a tween
    // advances.
    const std::vector<std::shared_ptr<Tween>> list = tweens_;
    for (const auto& tw : list) {
        if (!tw->is_valid()) continue;
        if (tw->first_frame_ > frame_count_) continue;
        if (!owned_may_run(tw->owner_, tw->owner_alive(), tw->process_always_)) continue;
        tw->advance(dt);
    }
    std::erase_if(tweens_, [](const auto& tw) { return !tw->is_valid(); });
}

// ---- deferred work ---------------------------------------------------------

void SceneTree::call_deferred(std::function<void()> fn) {
    // An empty function would throw when called, and during teardown nothing is left to run the
    // queue.
    if (fn && !tearing_down_) deferred_.push_back(std::move(fn));
}

bool SceneTree::flush_deferred() {
    if (deferred_.empty()) return false;
    std::vector<std::function<void()>> batch;
    // Swapped out so that calls queued by the batch go into the emptied vector and run in a later
    // round, without disturbing this loop.
    batch.swap(deferred_);
    for (auto& fn : batch) fn();
    return true;
}

void SceneTree::enqueue_free(Node* node) {
    if (tearing_down_) return;
    // The token tells flush_frees whether the node still exists before it follows the pointer.
    free_queue_.emplace_back(node, node->life_token());
}

bool SceneTree::flush_frees() {
    if (free_queue_.empty()) return false;
    std::vector<std::pair<Node*, std::weak_ptr<void>>> batch;
    batch.swap(free_queue_);
    for (auto& [node, life] : batch) {
        // Gone already (an ancestor went first) or taken out of the tree by its owner.
        if (life.expired() || node->tree_ != this) continue;
        if (node == root_.get()) {
            log_warn("SceneTree", "the root cannot be freed");
            // Reset so that a later queue_free on the root is reported again instead of being
            // ignored.
            node->queued_free_ = false;
            continue;
        }
        Node* parent = node->get_parent();
        // The returned owner is dropped here, which destroys the node with its subtree; queued
        // descendants still inside it then show up as expired.
        if (parent) parent->remove_child(node);
    }
    return true;
}

// ---- input -----------------------------------------------------------------

void SceneTree::set_input_as_handled() {
    if (dispatching_) dispatching_->handled = true;
}

void SceneTree::dispatch_input(InputEvent& event) {
    // Saved because a handler may dispatch another event; set_input_as_handled then marks the
    // inner one until it returns.
    InputEvent* outer = dispatching_;
    dispatching_ = &event;
    refresh_order();
    const std::vector<Node*> observers = input_list_;
    const std::vector<Node*> world = unhandled_list_;
    ++pass_depth_;
    for (Node* n : observers) {
        if (event.handled) break;
        if (exited_during_pass(n)) continue;
        // Tested again because an earlier observer may have switched input off or paused the tree.
        if (n->process_input_ && n->can_process()) n->input(event);
    }
    // Controls get the event only if no observer handled it, and the world only if no control took
    // it.
    if (!event.handled && control_handler_ && control_handler_(event)) event.handled = true;
    for (auto it = world.rbegin(); it != world.rend() && !event.handled; ++it) {
        Node* n = *it;
        if (exited_during_pass(n)) continue;
        if (n->process_unhandled_input_ && n->can_process()) n->unhandled_input(event);
    }
    if (--pass_depth_ == 0) exited_.clear();
    dispatching_ = outer;
}

}  // namespace engine

#pragma once
// The scene tree's building block: a named node owning its children, with
// groups, tree hooks (enter, ready once, exit), per-frame and fixed-step
// processing, input hooks, process modes for pausing and hidden rooms, and
// `queue_free` for freeing at the end of the frame.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/input_event.h"
#include "engine/core/signal.h"

namespace engine {

class SceneTree;

// INHERIT takes the parent's mode (the root counts as PAUSABLE). ALWAYS runs
// while the game is paused. DISABLED stops process, fixed process and input
// of the whole subtree, whatever modes lie below it: that is how a hidden
// room is frozen. Timers, tweens and signals are not process and keep going.
enum class ProcessMode { INHERIT, PAUSABLE, ALWAYS, DISABLED };

class Node : public Trackable {
  public:
    explicit Node(std::string name = "Node");
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& name() const { return name_; }
    // A sibling of the same name makes the new name unique with a number ("Seat2").
    void set_name(std::string name);

    Node* get_parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
    size_t child_count() const { return children_.size(); }
    Node* get_child(size_t index) const;
    // Position among the parent's children; -1 without a parent.
    int get_index() const;

    // Takes ownership; enters the tree now if this node is inside one. Returns
    // the child, or null when it cannot be added (null, or an ancestor of this node).
    Node* add_child(std::unique_ptr<Node> child);
    template <class T, class... A>
    T* make_child(A&&... args) {
        return static_cast<T*>(add_child(std::make_unique<T>(std::forward<A>(args)...)));
    }
    // Exits the tree (children first) and hands the child back; null if not a child.
    std::unique_ptr<Node> remove_child(Node* child);
    // Removes and frees every child at once, the last first: lists rebuilt in place.
    void remove_all_children();
    // Negative indices count from the end (-1 is the last place).
    void move_child(Node* child, int to_index);

    // A direct child by name, or the first in depth-first order when recursive.
    Node* find_child(std::string_view name, bool recursive = false) const;
    // "A/B/C" relative to this node; ".." goes up, "." stays; "/root/A" starts at the top.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    // "/root/World/MainRoom" inside a tree; from the topmost ancestor otherwise.
    std::string get_path() const;
    bool is_ancestor_of(const Node* other) const;

    void add_to_group(std::string_view group);
    void remove_from_group(std::string_view group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& groups() const { return groups_; }

    SceneTree* tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_ready() const { return ready_done_; }

    // Processing is off until asked for.
    void set_process(bool on);
    bool is_processing() const { return process_; }
    void set_fixed_process(bool on);
    bool is_fixed_processing() const { return fixed_process_; }
    void set_process_input(bool on);
    bool is_processing_input() const { return process_input_; }
    void set_process_unhandled_input(bool on);
    bool is_processing_unhandled_input() const { return process_unhandled_input_; }

    void set_process_mode(ProcessMode mode);
    ProcessMode process_mode() const { return process_mode_; }
    // Inside a tree, not under a DISABLED node, and the game is not paused unless exempt.
    bool can_process() const;
    bool is_disabled_in_tree() const;
    // The nearest ALWAYS or PAUSABLE up the chain is ALWAYS.
    bool is_pause_exempt() const;

    // Freed at the end of the frame; safe while iterating or emitting.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_free_; }

    bool is_canvas_item() const { return (kind_ & KIND_CANVAS_ITEM) != 0; }
    bool is_canvas_layer() const { return (kind_ & KIND_CANVAS_LAYER) != 0; }
    bool is_node_2d() const { return (kind_ & KIND_NODE_2D) != 0; }
    // Lights, tints and cameras: they shape the canvas layer they stand in and draw nothing.
    bool shapes_layer() const { return (kind_ & KIND_SHAPES_LAYER) != 0; }

    // Per-frame hooks the tree calls; public so tests can drive a node alone.
    virtual void process(double dt) { (void)dt; }
    virtual void fixed_process(double dt) { (void)dt; }
    // Observers: every event, in tree order, before the controls.
    virtual void input(const InputEvent& event) { (void)event; }
    // What no control took, topmost (last in tree order) first.
    virtual void unhandled_input(const InputEvent& event) { (void)event; }

    Signal<> tree_entered;
    Signal<> tree_exiting;
    Signal<> ready_signal;
    Signal<> child_order_changed;

  protected:
    virtual void enter_tree() {}
    // Once per node, after all its children are ready.
    virtual void ready() {}
    virtual void exit_tree() {}
    // Transforms above this node changed (or its parent did). Passes it down;
    // nodes with cached transforms mark them stale first.
    virtual void invalidate_global_transform();

    // Bits the renderer reads for every node each frame, cheaper than casts.
    enum : uint8_t {
        KIND_CANVAS_ITEM = 1,
        KIND_CANVAS_LAYER = 2,
        KIND_NODE_2D = 4,
        KIND_SHAPES_LAYER = 8,
    };
    uint8_t kind_ = 0;

  private:
    friend class SceneTree;

    std::string unique_child_name(std::string_view base, const Node* except) const;
    void processing_changed();

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    SceneTree* tree_ = nullptr;
    std::vector<std::string> groups_;
    ProcessMode process_mode_ = ProcessMode::INHERIT;
    bool process_ = false;
    bool fixed_process_ = false;
    bool process_input_ = false;
    bool process_unhandled_input_ = false;
    bool ready_done_ = false;
    bool queued_free_ = false;
    size_t tree_order_ = 0;  // depth-first index, kept by the tree
};

}  // namespace engine

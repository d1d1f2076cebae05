/*
 * Holds the ownership tree: a parent keeps its children in a vector of unique_ptr, and each child
 * keeps a plain pointer back. Adding a child links it first and then lets the SceneTree run its
 * hooks, while removing one runs the exit hooks first and cuts the link after. child_order_changed
 * is emitted last in each edit, so listeners see the finished state. Paths and process modes are
 * worked out by walking these links on every call, with no cached result to keep in step.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/scene_tree.h"

namespace engine {

Node::Node(std::string name) : name_(name.empty() ? std::string("Node") : std::move(name)) {}

Node::~Node() = default;

void Node::set_name(std::string name) {
    if (name.empty()) name = "Node";
    // Passing this as the exception keeps a node from clashing with itself: otherwise renaming
    // "Seat" to "Seat" would give "Seat2".
    name_ = parent_ ? parent_->unique_child_name(name, this) : std::move(name);
}

Node* Node::get_child(size_t index) const {
    return index < children_.size() ? children_[index].get() : nullptr;
}

int Node::get_index() const {
    if (!parent_) return -1;
    const auto& sib = parent_->children_;
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return static_cast<int>(i);
    return -1;
}

std::string Node::unique_child_name(std::string_view base, const Node* except) const {
    auto taken = [&](std::string_view n) {
        for (const auto& c : children_)
            if (c.get() != except && c->name_ == n) return true;
        return false;
    };
    if (!taken(base)) return std::string(base);
    // The number goes after the whole base: with "Seat" and "Seat2" taken, a new "Seat" becomes
    // "Seat3" and a new "Seat2" becomes "Seat22".
    for (int i = 2;; ++i) {
        std::string candidate = std::string(base) + std::to_string(i);
        if (!taken(candidate)) return candidate;
    }
}

Node* Node::add_child(std::unique_ptr<Node> child) {
    if (!child) return nullptr;
    Node* raw = child.get();
    // A node may have one owner and must not sit below itself, so the node itself, its ancestors
    // and anything that still has a parent are refused.
    if (raw == this || raw->is_ancestor_of(this) || raw->parent_) {
        // Dropping it would destroy this node (or its real parent's child):
        // keep it alive and report the fault.
        log_error("Node", "add_child: '" + raw->name_ + "' cannot be a child of '" + name_ + "'");
        child.release();
        return nullptr;
    }
    // The name is settled before the child joins children_, so it is not compared with itself and
    // needs no exception.
    raw->name_ = unique_child_name(raw->name_, nullptr);
    raw->parent_ = this;
    children_.push_back(std::move(child));
    raw->invalidate_global_transform();
    // Runs enter_tree and ready hooks, which may already read the parent, the name and global
    // transforms, so all of these are set up above.
    if (tree_) tree_->enter_subtree(raw);
    child_order_changed.emit();
    return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    // Kept as a lambda because the search has to run twice: exit hooks may change children_, and
    // an iterator taken before them could dangle.
    auto find = [&]() {
        return std::find_if(children_.begin(), children_.end(),
                            [&](const auto& c) { return c.get() == child; });
    };
    if (!child || find() == children_.end()) return nullptr;
    // The child is still linked here, so its exit hooks can reach the parent and the full path.
    if (child->tree_) child->tree_->exit_subtree(child);
    // An exit hook may have moved it already.
    auto it = find();
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    out->invalidate_global_transform();
    if (tree_) tree_->structure_changed();
    child_order_changed.emit();
    return out;
}

// Dropping each returned pointer destroys that child. Working from the back leaves erase nothing
// to shift.
void Node::remove_all_children() {
    while (!children_.empty()) remove_child(children_.back().get());
}

void Node::move_child(Node* child, int to_index) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return;
    const int n = static_cast<int>(children_.size());
    // With four children, -1 becomes 3, -9 becomes -5 and is clamped to 0, and 10 is clamped to 3.
    // The child was found, so n is at least 1 and the clamp range is valid.
    if (to_index < 0) to_index += n;
    to_index = std::clamp(to_index, 0, n - 1);
    const int from = static_cast<int>(it - children_.begin());
    if (from == to_index) return;
    // Rotating only the stretch between the two places keeps the others in order: in A B C D,
    // moving B to 3 gives A C D B, and moving D to 1 gives A D B C.
    if (from < to_index)
        std::rotate(children_.begin() + from, children_.begin() + from + 1,
                    children_.begin() + to_index + 1);
    else
        std::rotate(children_.begin() + to_index, children_.begin() + from,
                    children_.begin() + from + 1);
    if (tree_) tree_->structure_changed();
    child_order_changed.emit();
}

Node* Node::find_child(std::string_view name, bool recursive) const {
    // Direct children are all checked before any branch is searched, so a direct child wins over a
    // deeper node of the same name in an earlier branch.
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    if (recursive) {
        for (const auto& c : children_)
            if (Node* found = c->find_child(name, true)) return found;
    }
    return nullptr;
}

Node* Node::get_node(std::string_view path) const {
    const Node* at = this;
    // An absolute path must begin with the topmost node's own name: for "/root/A" the part "root"
    // is compared and dropped, and "A" is left for the loop.
    if (!path.empty() && path.front() == '/') {
        while (at->parent_) at = at->parent_;
        path.remove_prefix(1);
        size_t slash = path.find('/');
        if (path.substr(0, slash) != at->name_) return nullptr;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    while (!path.empty() && at) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Skipping empty parts makes "A//B" and "A/" work like "A/B" and "A".
        if (part.empty() || part == ".") continue;
        // Going up past the top gives null, which ends the loop and becomes the result. An empty
        // path never gets here and returns the starting node.
        at = part == ".." ? at->parent_ : at->find_child(part);
    }
    return const_cast<Node*>(at);
}

std::string Node::get_path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) path.append("/").append((*it)->name_);
    return path;
}

bool Node::is_ancestor_of(const Node* other) const {
    if (!other) return false;
    // Starts at the parent, so a node is not its own ancestor; add_child tests that case
    // separately.
    for (const Node* n = other->parent_; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

void Node::add_to_group(std::string_view group) {
    // The tree appends members without looking for duplicates, so a repeated group has to be
    // stopped here.
    if (group.empty() || is_in_group(group)) return;
    groups_.emplace_back(group);
    if (tree_) tree_->group_added(groups_.back(), this);
}

void Node::remove_from_group(std::string_view group) {
    auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    // The name is moved out before the erase because the tree still needs it, and group may be a
    // view of the very string being erased.
    std::string name = std::move(*it);
    groups_.erase(it);
    if (tree_) tree_->group_removed(name, this);
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

// The tree sorts nodes into lists by these flags, so a changed flag is reported like a changed
// structure.
void Node::processing_changed() {
    if (tree_) tree_->structure_changed();
}

void Node::set_process(bool on) {
    if (process_ == on) return;
    process_ = on;
    processing_changed();
}

void Node::set_fixed_process(bool on) {
    if (fixed_process_ == on) return;
    fixed_process_ = on;
    processing_changed();
}

void Node::set_process_input(bool on) {
    if (process_input_ == on) return;
    process_input_ = on;
    processing_changed();
}

void Node::set_process_unhandled_input(bool on) {
    if (process_unhandled_input_ == on) return;
    process_unhandled_input_ = on;
    processing_changed();
}

void Node::set_process_mode(ProcessMode mode) {
    // The tree needs no notice, since can_process reads the modes afresh each time.
    process_mode_ = mode;
}

bool Node::is_disabled_in_tree() const {
    for (const Node* n = this; n; n = n->parent_)
        if (n->process_mode_ == ProcessMode::DISABLED) return true;
    return false;
}

bool Node::is_pause_exempt() const {
    // DISABLED is passed over like INHERIT here, so a DISABLED node below an ALWAYS one still
    // counts as exempt.
    for (const Node* n = this; n; n = n->parent_) {
        if (n->process_mode_ == ProcessMode::ALWAYS) return true;
        if (n->process_mode_ == ProcessMode::PAUSABLE) return false;
    }
    return false;
}

bool Node::can_process() const {
    if (!tree_) return false;
    const bool paused = tree_->is_paused();
    ProcessMode decided = ProcessMode::INHERIT;
    // The nearest mode other than INHERIT decides about pausing, but the walk goes on to the top
    // because a DISABLED ancestor overrides it. A PAUSABLE node under an ALWAYS parent therefore
    // stops while paused.
    for (const Node* n = this; n; n = n->parent_) {
        const ProcessMode m = n->process_mode_;
        if (m == ProcessMode::DISABLED) return false;
        if (decided == ProcessMode::INHERIT && m != ProcessMode::INHERIT) decided = m;
    }
    return !paused || decided == ProcessMode::ALWAYS;
}

void Node::queue_free() {
    if (queued_free_) return;
    queued_free_ = true;
    // Outside a tree only the flag is kept; the node is queued when it enters one.
    if (tree_) tree_->enqueue_free(this);
}

void Node::invalidate_global_transform() {
    for (const auto& c : children_) c->invalidate_global_transform();
}

}  // namespace engine

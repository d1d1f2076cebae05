#pragma once
// Typed signals with connection handles. Emitting is safe while slots connect,
// disconnect, or free their receivers (or the emitter itself): each emit works
// on a snapshot and skips slots that were cut or whose owner has died.

#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// Base for objects whose lifetime signals track: a slot connected with an
// owner is skipped (and dropped) once the owner is destroyed.
class Trackable {
  public:
    Trackable() : life_(std::make_shared<char>(0)) {}
    Trackable(const Trackable&) : life_(std::make_shared<char>(0)) {}
    Trackable& operator=(const Trackable&) { return *this; }
    virtual ~Trackable() = default;

    std::weak_ptr<void> life_token() const { return life_; }

  private:
    std::shared_ptr<void> life_;
};

// Where deferred slots are queued; the scene tree runs them at the end of the frame.
class DeferredQueue {
  public:
    virtual ~DeferredQueue() = default;
    virtual void call_deferred(std::function<void()> fn) = 0;
};

enum ConnectFlags : unsigned {
    CONNECT_DEFAULT = 0,
    CONNECT_ONE_SHOT = 1u << 0,  // cut before its first call
};

namespace detail {
struct SlotState {
    bool connected = true;
    bool tracked = false;
    std::weak_ptr<void> owner;
    bool alive() const { return connected && (!tracked || !owner.expired()); }
};
}  // namespace detail

// A handle to one connection; copying it shares the same connection.
class Connection {
  public:
    Connection() = default;
    explicit Connection(std::shared_ptr<detail::SlotState> s) : state_(std::move(s)) {}

    void disconnect() {
        if (auto s = state_.lock()) s->connected = false;
    }
    bool connected() const {
        auto s = state_.lock();
        return s && s->alive();
    }

  private:
    std::weak_ptr<detail::SlotState> state_;
};

// Cuts its connection when it goes out of scope.
class ScopedConnection {
  public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(c) {}
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection())) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.disconnect();
            c_ = std::exchange(o.c_, Connection());
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.disconnect(); }

    void disconnect() { c_.disconnect(); }
    bool connected() const { return c_.connected(); }

  private:
    Connection c_;
};

template <class... Args>
class Signal {
  public:
    using Fn = std::function<void(Args...)>;

    Signal() : slots_(std::make_shared<SlotList>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnect_all(); }

    Connection connect(Fn fn, unsigned flags = CONNECT_DEFAULT) {
        return add(std::move(fn), nullptr, flags);
    }
    // The slot lives only as long as `owner`.
    Connection connect(const Trackable* owner, Fn fn, unsigned flags = CONNECT_DEFAULT) {
        return add(std::move(fn), owner, flags);
    }
    // The slot runs later, from `queue`, with copies of the arguments.
    Connection connect_deferred(DeferredQueue& queue, const Trackable* owner, Fn fn,
                                unsigned flags = CONNECT_DEFAULT) {
        auto state = std::make_shared<detail::SlotState>();
        if (owner) {
            state->tracked = true;
            state->owner = owner->life_token();
        }
        const bool one_shot = (flags & CONNECT_ONE_SHOT) != 0;
        std::weak_ptr<detail::SlotState> weak = state;
        Fn wrapper = [&queue, weak, one_shot, fn = std::move(fn)](Args... args) {
            auto strong = weak.lock();
            if (!strong) return;
            queue.call_deferred(
                [strong, one_shot, fn, tup = std::make_tuple(std::decay_t<Args>(args)...)]() {
                    if (strong->tracked && strong->owner.expired()) return;
                    // A one-shot slot was cut when it fired; its queued call still runs.
                    if (!strong->connected && !one_shot) return;
                    std::apply(fn, tup);
                });
        };
        slots_->slots.push_back(
            Slot{std::make_shared<const Fn>(std::move(wrapper)), state, one_shot});
        return Connection(state);
    }

    void emit(Args... args) const {
        // Keep the list alive even if a slot destroys this signal's owner.
        std::shared_ptr<SlotList> list = slots_;
        const size_t count = list->slots.size();
        bool dead_seen = false;
        ++list->emitting;
        for (size_t i = 0; i < count; ++i) {
            // Copy (cheap): a slot may connect more slots, reallocating the vector.
            Slot slot = list->slots[i];
            if (!slot.state->alive()) {
                dead_seen = true;
                continue;
            }
            if (slot.one_shot) {
                slot.state->connected = false;
                dead_seen = true;
            }
            (*slot.fn)(args...);
        }
        // Only the outermost emit compacts: a nested one must not shift the
        // slots an outer loop is still walking.
        if (--list->emitting == 0 && dead_seen) compact(*list);
    }
    void operator()(Args... args) const { emit(args...); }

    void disconnect_all() {
        for (auto& s : slots_->slots) s.state->connected = false;
        // A fresh list: an emit in progress still walks the old one.
        slots_ = std::make_shared<SlotList>();
    }
    size_t connection_count() const {
        size_t n = 0;
        for (auto& s : slots_->slots) n += s.state->alive() ? 1 : 0;
        return n;
    }

  private:
    struct Slot {
        std::shared_ptr<const Fn> fn;
        std::shared_ptr<detail::SlotState> state;
        bool one_shot = false;
    };
    struct SlotList {
        std::vector<Slot> slots;
        int emitting = 0;
    };

    Connection add(Fn fn, const Trackable* owner, unsigned flags) {
        auto state = std::make_shared<detail::SlotState>();
        if (owner) {
            state->tracked = true;
            state->owner = owner->life_token();
        }
        slots_->slots.push_back(Slot{std::make_shared<const Fn>(std::move(fn)), state,
                                     (flags & CONNECT_ONE_SHOT) != 0});
        return Connection(state);
    }
    static void compact(SlotList& list) {
        std::erase_if(list.slots, [](const Slot& s) { return !s.state->alive(); });
    }

    std::shared_ptr<SlotList> slots_;
};

}  // namespace engine

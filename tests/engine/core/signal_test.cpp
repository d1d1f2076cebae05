/*
 * Exercises signals through real emits: slots write to local vectors or counters, and the checks
 * compare the exact order or count that results. Several tests alter the signal while it is
 * emitting, by cutting or adding slots, emitting again, or freeing the receiver or the emitter.
 * Deferred slots go through a queue run by hand, so a test decides what happens between the emit
 * and the queued call. Connection handles are tested both as plain values and as scoped owners.
 */
#include "engine/core/signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Receiver : Trackable {
    std::vector<std::string>* log = nullptr;
};

class ManualQueue : public DeferredQueue {
  public:
    void call_deferred(std::function<void()> fn) override { calls.push_back(std::move(fn)); }
    void run() {
        // Taking the batch out first lets a call queue more work without growing the vector being
        // iterated. Such work waits for the next run(). The clear() matters because a moved-from
        // vector has no guaranteed content.
        auto batch = std::move(calls);
        calls.clear();
        for (auto& fn : batch) fn();
    }
    std::vector<std::function<void()>> calls;
};

TEST(Signal, SlotsRunInConnectionOrderWithArguments) {
    Signal<int, const std::string&> sig;
    std::vector<std::string> got;
    sig.connect([&](int n, const std::string& s) { got.push_back("a" + std::to_string(n) + s); });
    sig.connect([&](int n, const std::string& s) { got.push_back("b" + std::to_string(n) + s); });
    sig.emit(3, "x");
    EXPECT_EQ(got, (std::vector<std::string>{"a3x", "b3x"}));
    EXPECT_EQ(sig.connection_count(), 2u);
}

TEST(Signal, DisconnectDuringEmitSkipsLaterSlotsAtOnce) {
    Signal<> sig;
    std::vector<int> got;
    // Declared ahead of the first slot so that slot can capture it by reference; it receives its
    // handle only after the second connect.
    Connection second;
    sig.connect([&] {
        got.push_back(1);
        second.disconnect();
    });
    second = sig.connect([&] { got.push_back(2); });
    sig.connect([&] { got.push_back(3); });
    sig.emit();
    sig.emit();
    // The second emit calls disconnect() again on a handle already cut, which must change nothing.
    EXPECT_EQ(got, (std::vector<int>{1, 3, 1, 3}));
    EXPECT_FALSE(second.connected());
    EXPECT_EQ(sig.connection_count(), 2u);
}

TEST(Signal, SlotsConnectedDuringEmitWaitForTheNextEmit) {
    Signal<> sig;
    int late = 0;
    // Each emit adds another inner slot, so after two emits two exist, but only the one from the
    // first emit has run.
    sig.connect([&] { sig.connect([&] { ++late; }); });
    sig.emit();
    EXPECT_EQ(late, 0);
    sig.emit();
    EXPECT_EQ(late, 1);
}

TEST(Signal, FreeingAReceiverDuringEmitSkipsItsSlot) {
    Signal<> sig;
    std::vector<std::string> got;
    auto doomed = std::make_unique<Receiver>();
    sig.connect([&] {
        got.push_back("killer");
        doomed.reset();
    });
    // Passing the receiver ties the slot to its lifetime: no one disconnects it, yet the count
    // drops to 1.
    sig.connect(doomed.get(), [&] { got.push_back("doomed"); });
    sig.emit();
    EXPECT_EQ(got, (std::vector<std::string>{"killer"}));
    EXPECT_EQ(sig.connection_count(), 1u);
}

TEST(Signal, EmitterFreedByItsOwnSlotFinishesSafely) {
    struct Emitter {
        Signal<> sig;
    };
    auto emitter = std::make_unique<Emitter>();
    int after = 0;
    // This destroys the signal while its emit() is still on the stack, so emit() must not touch
    // the signal's members once a slot returns.
    emitter->sig.connect([&] { emitter.reset(); });
    emitter->sig.connect([&] { ++after; });
    emitter->sig.emit();
    EXPECT_EQ(emitter, nullptr);
    // The signal died mid-emit: its remaining slots were cut with it.
    EXPECT_EQ(after, 0);
}

TEST(Signal, OneShotRunsOnceEvenWhenReemittedFromItself) {
    Signal<int> sig;
    std::vector<int> got;
    sig.connect(
        [&](int n) {
            got.push_back(n);
            if (n == 1) sig.emit(2);
        },
        CONNECT_ONE_SHOT);
    sig.connect([&](int n) { got.push_back(10 * n); });
    sig.emit(1);
    sig.emit(3);
    // emit(1) records 1, then the nested emit(2) finds the one-shot already cut and reaches only
    // the second slot, giving 20. The outer emit then resumes with 10, and emit(3) adds 30.
    EXPECT_EQ(got, (std::vector<int>{1, 20, 10, 30}));
}

TEST(Signal, DeferredSlotsRunLaterInEmitOrderWithCopiedArguments) {
    ManualQueue queue;
    Signal<std::string> sig;
    std::vector<std::string> got;
    sig.connect_deferred(queue, nullptr, [&](std::string s) { got.push_back("d:" + s); });
    sig.connect([&](std::string s) { got.push_back("now:" + s); });
    {
        std::string temp = "first";
        sig.emit(temp);
        temp = "changed";
    }
    sig.emit("second");
    EXPECT_EQ(got, (std::vector<std::string>{"now:first", "now:second"}));
    queue.run();
    EXPECT_EQ(got, (std::vector<std::string>{"now:first", "now:second", "d:first", "d:second"}));
}

TEST(Signal, DeferredCallIsDroppedWhenCutOrReceiverDiesBeforeItRuns) {
    ManualQueue queue;
    Signal<> sig;
    int cut_calls = 0, dead_calls = 0, shot_calls = 0;
    Connection cut = sig.connect_deferred(queue, nullptr, [&] { ++cut_calls; });
    auto receiver = std::make_unique<Receiver>();
    sig.connect_deferred(queue, receiver.get(), [&] { ++dead_calls; });
    sig.connect_deferred(
        queue, nullptr, [&] { ++shot_calls; }, CONNECT_ONE_SHOT);
    sig.emit();
    sig.emit();
    // Both emits are already queued here, so each queued call has to check its connection when it
    // runs, not only when it is queued.
    cut.disconnect();
    receiver.reset();
    queue.run();
    EXPECT_EQ(cut_calls, 0);
    EXPECT_EQ(dead_calls, 0);
    // A one-shot slot is cut as it fires, yet the call it queued still runs, once.
    EXPECT_EQ(shot_calls, 1);
}

TEST(Signal, ScopedConnectionCutsOnDestructionAndMoves) {
    Signal<> sig;
    int calls = 0;
    {
        ScopedConnection outer;
        {
            ScopedConnection inner = sig.connect([&] { ++calls; });
            // The move hands over the duty to cut: inner ends with nothing to disconnect, and the
            // slot lives until outer leaves its scope.
            outer = std::move(inner);
        }
        sig.emit();
        EXPECT_EQ(calls, 1);
    }
    sig.emit();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sig.connection_count(), 0u);
}

TEST(Signal, HandlesOutliveTheSignal) {
    Connection c;
    {
        Signal<> sig;
        c = sig.connect([] {});
        EXPECT_TRUE(c.connected());
    }
    EXPECT_FALSE(c.connected());
    c.disconnect();
}

}  // namespace
}  // namespace engine

/*
 * Checks callbacks that any thread may call but whose receiver runs only inside a frame of the
 * main thread. A call made through the wrapper is kept until the next Step(), which then invokes
 * Receiver::Take. The receiver records arguments and thread ids, and the tests read them between
 * steps.
 */
#include "platform/engine/MainThreadCallback.h"

#include "tests/support/OtherThread.h"
#include "tests/support/WorldFixture.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using Testing::OnOtherThread;

class Receiver final : public Engine::Component {
public:
    void Take(const std::string& text, int number) {
        calls.emplace_back(text, number);
        threads.push_back(std::this_thread::get_id());
        if (witness) {
            witness->push_back(text);
        }
    }

    std::vector<std::string>* witness = nullptr; // outlives the receiver
    std::vector<std::pair<std::string, int>> calls;
    std::vector<std::thread::id> threads;
};

class MainThreadCallbackTest : public Testing::WorldFixture {
protected:
    const std::thread::id mainThread = std::this_thread::get_id();
    Receiver& receiver = Make("receiver").AddComponent<Receiver>();
    // Wraps Take so that it can be handed out as an ordinary function; calling it posts the
    // arguments instead of entering Take.
    std::function<void(const std::string&, int)> callback = Engine::OnMainThread<&Receiver::Take>(receiver);
};

TEST_F(MainThreadCallbackTest, CallsFromAnotherThreadRunInTheNextFrameOnTheMainThreadInTheirOrder) {
    OnOtherThread([this] {
        std::string text = "first";
        callback(text, 1);
        // The string is changed after the call and dies with the lambda, so Take sees "first" only
        // if the call took its own copy.
        text = "changed after the call";
        callback("second", 2);
    });
    EXPECT_TRUE(receiver.calls.empty()) << "nothing reaches the receiver off the main thread";

    Step();
    EXPECT_EQ(receiver.calls, (std::vector<std::pair<std::string, int>>{{"first", 1}, {"second", 2}}))
        << "the arguments are copied when called";
    EXPECT_EQ(receiver.threads, (std::vector<std::thread::id>{mainThread, mainThread}));
}

TEST_F(MainThreadCallbackTest, ACallMadeInsideTheAskingCallStillWaitsForTheNextFrame) {
    callback("synchronous", 7);
    EXPECT_TRUE(receiver.calls.empty());
    Step();
    EXPECT_EQ(receiver.calls.size(), 1u);
}

TEST_F(MainThreadCallbackTest, CallsFromManyThreadsWhileFramesRunAllArriveOnceEach) {
    constexpr int kThreads = 4;
    constexpr int kCallsEach = 250;
    std::atomic<int> running = kThreads;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([this, t, &running] {
            for (int i = 0; i < kCallsEach; ++i) {
                // Gives each call its own number from 0 to 999: thread 3's last call sends 3 * 250
                // + 249 = 999. The number later serves as an index into seen.
                callback("worker", t * kCallsEach + i);
            }
            // Counted down only after the worker's last call, so zero means that everything has
            // been posted.
            --running;
        });
    }
    while (running > 0) {
        Step();
    }
    for (auto& worker : workers) {
        worker.join();
    }
    // The last calls may have been posted after the loop's final frame began, so one more frame
    // delivers them.
    Step();

    // Stops the test on a wrong count; with 1000 calls and no number seen twice, none can be
    // missing.
    ASSERT_EQ(receiver.calls.size(), static_cast<std::size_t>(kThreads * kCallsEach));
    std::vector<bool> seen(kThreads * kCallsEach, false);
    for (const auto& [text, number] : receiver.calls) {
        EXPECT_FALSE(seen[static_cast<std::size_t>(number)]) << number << " arrived twice";
        seen[static_cast<std::size_t>(number)] = true;
    }
    for (const auto& thread : receiver.threads) {
        EXPECT_EQ(thread, mainThread);
    }
}

TEST_F(MainThreadCallbackTest, ACallForADestroyedReceiverIsDropped) {
    // The receiver's own records go with it, so what it took is noted in a vector outside it.
    std::vector<std::string> witness;
    auto& doomed = Make("doomed").AddComponent<Receiver>();
    doomed.witness = &witness;
    auto callbackOfDoomed = Engine::OnMainThread<&Receiver::Take>(doomed);

    OnOtherThread([&] { callbackOfDoomed("posted before the end", 0); });
    world.Destroy(doomed.GetGameObject()); // goes at the end of the next frame, after the posted work
    Step();
    EXPECT_EQ(witness, (std::vector<std::string>{"posted before the end"}));

    OnOtherThread([&] { callbackOfDoomed("too late", 1); });
    Step();
    EXPECT_EQ(witness, (std::vector<std::string>{"posted before the end"}));
}

} // namespace

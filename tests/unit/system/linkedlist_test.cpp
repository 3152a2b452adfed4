/*
 * Tests a first-in, first-out list of pointers that owns its nodes but never the elements. Null
 * doubles as the answer of an empty list, so a queued null ends the operations that drain the list
 * through dequeue. Those operations call the virtual empty and dequeue, which the last test
 * counts.
 */
#include "orvane/system/linkedlist.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace orvane;

namespace {

struct Block {
    std::string name;
};

class LinkedListTest : public ::testing::Test {
protected:
    // Plain members, not heap blocks: the list must never delete what it is given.
    Block a{"a"}, b{"b"}, c{"c"}, d{"d"};
    LinkedList<Block> list;
};

TEST_F(LinkedListTest, NewListIsEmpty) {
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.dequeue(), nullptr);
    EXPECT_EQ(list.getCount(), 0u);
    EXPECT_TRUE(list.empty());
}

TEST_F(LinkedListTest, DequeuesInTheOrderEnqueued) {
    for (Block* x : {&a, &b, &c})
        list.enqueue(x);
    EXPECT_EQ(list.getCount(), 3u);
    EXPECT_FALSE(list.empty());
    // The fourth step asks once more after the list has run out: the answer is null and the count
    // stays at 0 instead of wrapping.
    const struct {
        Block* answer;
        std::uint32_t count;
    } steps[] = {{&a, 2}, {&b, 1}, {&c, 0}, {nullptr, 0}};
    for (const auto& s : steps) {
        EXPECT_EQ(list.dequeue(), s.answer);
        EXPECT_EQ(list.getCount(), s.count);
    }
    EXPECT_TRUE(list.empty());
}

TEST_F(LinkedListTest, RefillsAfterRunningEmpty) {
    list.enqueue(&a);
    list.enqueue(&b);
    EXPECT_EQ(list.dequeue(), &a);
    EXPECT_EQ(list.dequeue(), &b);
    // The node taken last is gone; the next element starts the list afresh.
    list.enqueue(&d);
    list.enqueue(&c);
    EXPECT_EQ(list.getCount(), 2u);
    EXPECT_EQ(list.dequeue(), &d);
    EXPECT_EQ(list.dequeue(), &c);
    EXPECT_EQ(list.dequeue(), nullptr);
}

TEST_F(LinkedListTest, ConsumeEachStopsAtTheFirstNonZeroAnswer) {
    std::vector<Block*> seen;
    // The visitor would answer 1, so the 0 returned here shows that it is not called for an empty
    // list.
    EXPECT_EQ(list.consumeEach([&](Block* x) {
        seen.push_back(x);
        return 1;
    }),
              0);
    EXPECT_TRUE(seen.empty());

    for (Block* x : {&a, &b, &c})
        list.enqueue(x);
    // The element that stops the walk has already been taken out: a and b are gone, 7 is returned,
    // and only c remains.
    EXPECT_EQ(list.consumeEach([&](Block* x) {
        seen.push_back(x);
        return x == &b ? 7 : 0;
    }),
              7);
    EXPECT_EQ(seen, (std::vector<Block*>{&a, &b}));
    EXPECT_EQ(list.getCount(), 1u);
    EXPECT_EQ(list.dequeue(), &c);

    for (Block* x : {&a, &b, &c})
        list.enqueue(x);
    seen.clear();
    EXPECT_EQ(list.consumeEach([&](Block* x) {
        seen.push_back(x);
        return 0;
    }),
              0);
    EXPECT_EQ(seen, (std::vector<Block*>{&a, &b, &c}));
    EXPECT_TRUE(list.empty());
}

TEST_F(LinkedListTest, NullElementIsQueuedAndStopsClearAndConsumeEach) {
    list.enqueue(nullptr);
    EXPECT_EQ(list.getCount(), 1u);
    EXPECT_FALSE(list.empty());
    // The same answer as from an empty list; only the count or empty() tells the two apart.
    EXPECT_EQ(list.dequeue(), nullptr);
    EXPECT_EQ(list.getCount(), 0u);

    for (Block* x : {&a, static_cast<Block*>(nullptr), &b})
        list.enqueue(x);
    // Takes out a, then the null, and stops there, so b is left behind.
    list.clear();
    EXPECT_EQ(list.getCount(), 1u);
    EXPECT_EQ(list.dequeue(), &b);

    for (Block* x : {&a, static_cast<Block*>(nullptr), &b})
        list.enqueue(x);
    int visits = 0;
    // The comma expression counts the visit and answers 0. Only a is visited: the null is removed
    // without a visit and ends the walk before b.
    EXPECT_EQ(list.consumeEach([&](Block*) { return ++visits, 0; }), 0);
    EXPECT_EQ(visits, 1);
    EXPECT_EQ(list.getCount(), 1u);
}

TEST_F(LinkedListTest, ClearReleasesNoElement) {
    auto* kept = new Block{"kept"};
    list.enqueue(kept);
    list.enqueue(&a);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.getCount(), 0u);
    EXPECT_EQ(kept->name, "kept");
    delete kept;
}

TEST_F(LinkedListTest, DestroyingAFullListFreesOnlyItsNodes) {
    auto* other = new LinkedList<Block>;
    other->enqueue(&a);
    other->enqueue(&b);
    delete other;
    EXPECT_EQ(a.name, "a");
    EXPECT_EQ(b.name, "b");
}

// The operations that others build on go through the virtual ones.
class Probed : public LinkedList<Block> {
public:
    bool empty() const override {
        ++emptyCalls;
        return LinkedList::empty();
    }
    Block* dequeue() override {
        ++dequeueCalls;
        return LinkedList::dequeue();
    }
    // Mutable because empty() is const and still has to count.
    mutable int emptyCalls = 0;
    int dequeueCalls = 0;
};

TEST_F(LinkedListTest, BuildsOnTheVirtualEmptyAndDequeue) {
    Probed probed;
    probed.enqueue(&a);
    probed.enqueue(&b);
    // One empty() call for each of the two enqueues.
    EXPECT_EQ(probed.emptyCalls, 2);
    probed.clear();
    // Three calls for two elements: a, b, and the null that ends the loop.
    EXPECT_EQ(probed.dequeueCalls, 3);
    probed.enqueue(&c);
    EXPECT_EQ(probed.consumeEach([](Block*) { return 0; }), 0);
    // Two more than before: one for c and one for the closing null.
    EXPECT_EQ(probed.dequeueCalls, 5);
}

} // namespace

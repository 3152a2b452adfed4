#pragma once

#include "orvane/object.hpp"

#include <atomic>
#include <cstdint>
#include <functional>

namespace orvane {

// One element's link in a LinkedList.
template <class T>
class Node : public Object {
public:
    explicit Node(T* value_) : value(value_) {}

    Node* next = nullptr;
    T* value;
};

// A first-in first-out queue of elements that it neither owns nor releases; it owns only its
// nodes. It has no lock of its own: its owner calls it under its own mutex, except `empty`, which
// is safe while another thread changes the list under that mutex.
template <class T>
class LinkedList : public Object {
public:
    // Answers 0 to go on, anything else to stop there.
    using Visitor = std::function<std::int32_t(T*)>;

    LinkedList() = default;
    ~LinkedList() override {
        // The nodes are ours; the elements are not.
        for (Node<T>* node = head.load(std::memory_order_relaxed); node != nullptr;) {
            Node<T>* next = node->next;
            delete node;
            node = next;
        }
    }
    LinkedList(const LinkedList&) = delete;
    LinkedList& operator=(const LinkedList&) = delete;

    // A null element is queued like any other.
    virtual void enqueue(T* value) {
        auto* node = new Node<T>(value);
        if (empty()) {
            tail = node;
            head.store(node, std::memory_order_release);
        } else {
            tail->next = node;
            tail = node;
        }
        ++count;
    }

    // The element at the head, handed over to the caller; null when the list is empty.
    virtual T* dequeue() {
        if (empty())
            return nullptr;
        Node<T>* node = head.load(std::memory_order_relaxed);
        T* value = node->value;
        // `tail` keeps pointing at the node taken last; it is read only while `head` is set.
        head.store(node->next, std::memory_order_release);
        --count;
        delete node;
        return value;
    }

    virtual bool empty() const { return head.load(std::memory_order_acquire) == nullptr; }

    virtual std::uint32_t getCount() const { return count; }

    // Drops elements until `dequeue` answers null, releasing none of them.
    virtual void clear() {
        while (dequeue() != nullptr) {
        }
    }

    // Takes elements one by one and hands each to `visitor` until it answers non-zero, which is
    // then the answer; the element it stopped at is out of the list too. 0 when the list ran out.
    virtual std::int32_t consumeEach(const Visitor& visitor) {
        for (;;) {
            T* value = dequeue();
            if (value == nullptr)
                return 0;
            if (const std::int32_t answer = visitor(value); answer != 0)
                return answer;
        }
    }

protected:
    std::atomic<Node<T>*> head{nullptr};
    Node<T>* tail = nullptr;
    std::uint32_t count = 0;
};

} // namespace orvane

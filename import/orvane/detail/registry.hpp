#pragma once

// Internal to the binding: how a C callback's user data leads back to its object.

#include <cstdint>
#include <map>
#include <mutex>

namespace orvane::detail {

// Objects by integer id: the first id is 1 and ids only grow, never handed out again. Its lock is
// held for one insert, lookup or removal only, never while an object's own lock is taken.
template <class T>
class Registry {
public:
    // Never destroyed: callbacks may still look up while static objects are destroyed.
    static Registry& instance() {
        static Registry* registry = new Registry;
        return *registry;
    }

    std::int32_t insert(T* object) {
        const std::lock_guard lock(mutex_);
        const std::int32_t id = ++lastId_;
        objects_[id] = object;
        return id;
    }

    void remove(std::int32_t id) noexcept {
        const std::lock_guard lock(mutex_);
        objects_.erase(id);
    }

    // The object whose id `userData` points at; null when it has none or none is registered.
    T* find(const void* userData) const noexcept {
        if (userData == nullptr)
            return nullptr;
        const std::int32_t id = *static_cast<const std::int32_t*>(userData);
        const std::lock_guard lock(mutex_);
        const auto it = objects_.find(id);
        return it == objects_.end() ? nullptr : it->second;
    }

private:
    Registry() = default;

    mutable std::mutex mutex_;
    std::int32_t lastId_ = 0;
    std::map<std::int32_t, T*> objects_;
};

} // namespace orvane::detail

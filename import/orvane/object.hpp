#pragma once

#include <cstddef>
#include <string>

namespace orvane {

// The root of every class of the binding.
class Object {
public:
    virtual ~Object() = default;

    // The qualified class name, unless a class says more.
    virtual std::string toString() const;
    virtual std::size_t toHash() const;
    // Orders by identity unless a class orders its values: negative, zero or positive.
    virtual int compare(const Object& other) const;
    virtual bool equals(const Object& other) const;

protected:
    Object() = default;
    Object(const Object&) = default;
    Object& operator=(const Object&) = default;
};

} // namespace orvane

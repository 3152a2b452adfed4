/*
 * Supplies the defaults that classes inherit: hash, order and equality work on the object's
 * address, and the text is the name of its dynamic type.
 */
#include "orvane/object.hpp"

#include "orvane/runtime/report.hpp"

#include <functional>
#include <typeinfo>

namespace orvane {

std::string Object::toString() const {
    return qualifiedName(typeid(*this));
}

std::size_t Object::toHash() const {
    return std::hash<const void*>{}(this);
}

int Object::compare(const Object& other) const {
    // std::less gives a total order even for pointers to unrelated objects, which the built-in <
    // does not promise.
    const std::less<const void*> before;
    return before(this, &other) ? -1 : before(&other, this) ? 1 : 0;
}

bool Object::equals(const Object& other) const {
    return this == &other;
}

} // namespace orvane

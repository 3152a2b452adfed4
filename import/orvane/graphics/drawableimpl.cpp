/*
 * Holds the single shared instantiation of Drawableimpl for each native type.
 */
#include "orvane/graphics/drawableimpl.hpp"

namespace orvane {

template class Drawableimpl<sfSprite>;
template class Drawableimpl<sfString>;
template class Drawableimpl<sfShape>;

} // namespace orvane

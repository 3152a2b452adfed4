// A form with a mouse or keyboard choice above an OpenGL view of a turning six-coloured cube.
#include "glform/glform.hpp"

#include "orvane/runtime/runtime.hpp"
#include "toolkit/application.hpp"

namespace {

int glformMain() {
    glform::MyForm form;
    toolkit::Application::run(form);
    return 0;
}

} // namespace

ORVANE_MAIN(glformMain)

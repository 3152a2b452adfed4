/*
 * Shows a coloured cube, drawn with OpenGL inside a toolkit form, that the mouse or the arrow keys
 * turn. Timer ticks and paint messages both end in the same render step, which updates two shared
 * angles from the chosen input and then draws and displays a frame. Clicking a radio button on the
 * form switches which input the next frame reads. Rendering needs the window and input made with
 * the native handle, so the timer starts only after them.
 */
#include "glform/glform.hpp"

#include "orvane/GL/gl.hpp"
#include "orvane/GL/glu.hpp"
#include "toolkit/cursor.hpp"

#ifdef GLFORM_PAINT_FAULT
#include "orvane/runtime/exception.hpp"
#endif

namespace glform {
namespace {

using namespace orvane;

struct Face {
    GLfloat r, g, b;
    GLfloat vertices[4][3];
};

// Centred on the origin, so the cube turns in place. Opposite sides list their corners the same
// way round, so turning on face culling would drop sides that should be seen.
constexpr Face cube[] = {
    {1, 0, 0, {{-50, -50, -50}, {-50, 50, -50}, {50, 50, -50}, {50, -50, -50}}},
    {0, 1, 0, {{-50, -50, 50}, {-50, 50, 50}, {50, 50, 50}, {50, -50, 50}}},
    {0, 0, 1, {{-50, -50, -50}, {-50, 50, -50}, {-50, 50, 50}, {-50, -50, 50}}},
    {1, 1, 0, {{50, -50, -50}, {50, 50, -50}, {50, 50, 50}, {50, -50, 50}}},
    {1, 0, 1, {{-50, -50, 50}, {-50, -50, -50}, {50, -50, -50}, {50, -50, 50}}},
    {0, 1, 1, {{-50, 50, 50}, {-50, 50, -50}, {50, 50, -50}, {50, 50, 50}}},
};

} // namespace

GLControl::GLControl() {
    setStyle(toolkit::ControlStyles::Selectable, true);
    setStyle(toolkit::ControlStyles::AllPaintingInWmPaint, true);
    setStyle(toolkit::ControlStyles::WantAllKeys, true);
    timer_.setInterval(10);
    timer_.tick += [this](toolkit::Timer& sender, toolkit::EventArgs& args) { onTick(sender, args); };
}

void GLControl::setControlMethod(ControlMethod method) {
    controlMethod_ = method;
}

void GLControl::onTick(toolkit::Timer&, toolkit::EventArgs&) {
    render();
}

void GLControl::onHandleCreated(toolkit::EventArgs& args) {
    Control::onHandleCreated(args);
    window_ = std::make_unique<Window>(handle(), WindowSettings(24, 8, 0));
    input_ = window_->getInput();
    timer_.start();
    // The window's creation made its context current on this thread.
    gl::glClearDepth(1.0);
    gl::glClearColor(0, 0, 0, 0);
    // Nearer sides hide farther ones whatever order the table draws them in.
    gl::glEnable(gl::DEPTH_TEST);
    gl::glDepthMask(gl::BOOLEAN_TRUE);
    gl::glMatrixMode(gl::PROJECTION);
    gl::glLoadIdentity();
    // Corners lie about 87 from the cube's centre, which is drawn 200 away, so depths stay within
    // roughly 113 to 287 and the 1 to 500 range clips nothing.
    glu::gluPerspective(90.0, 1.0, 1.0, 500.0);
}

void GLControl::onResize(toolkit::EventArgs& args) {
    Control::onResize(args);
    gl::glViewport(0, 0, width(), height());
}

void GLControl::onMouseEnter(toolkit::MouseEventArgs& args) {
    Control::onMouseEnter(args);
    toolkit::Cursor::hide();
}

void GLControl::onMouseLeave(toolkit::MouseEventArgs& args) {
    Control::onMouseLeave(args);
    toolkit::Cursor::show();
}

void GLControl::onPaint(toolkit::PaintEventArgs& args) {
    Control::onPaint(args);
#ifdef GLFORM_PAINT_FAULT
    // A build for the tests: the first paint fails, as a program's fault would.
    static bool failed = false;
    if (!failed) {
        // Set before the throw, so the next paint gets through to render.
        failed = true;
        throw AssertException("The paint handler failed", "glform", __LINE__);
    }
#endif
    render();
}

void GLControl::render() {
    if (controlMethod_ == ControlMethod::Keyboard)
        updateFromKeyboard();
    else
        updateFromMouse();
    (void)window_->setActive(true);
    gl::glClear(gl::COLOR_BUFFER_BIT | gl::DEPTH_BUFFER_BIT);
    // Setup left the projection matrix selected; without this switch, the reset below would wipe
    // the perspective.
    gl::glMatrixMode(gl::MODELVIEW);
    gl::glLoadIdentity();
    gl::glTranslatef(0, 0, -200);
    // The last call applies to the vertices first: they turn about Y, then X, and only then move
    // away from the eye.
    gl::glRotatef(angleX_, 1, 0, 0);
    gl::glRotatef(angleY_, 0, 1, 0);
    gl::glBegin(gl::QUADS);
    for (const Face& face : cube) {
        gl::glColor3f(face.r, face.g, face.b);
        for (const auto& v : face.vertices)
            gl::glVertex3f(v[0], v[1], v[2]);
    }
    gl::glEnd();
    window_->display();
}

// Adds one degree per rendered frame, paints included, starting from wherever the mouse left the
// angles. Opposite keys held together cancel out.
void GLControl::updateFromKeyboard() {
    if (input_->isKeyDown(KeyCode::Up))
        angleX_ += 1;
    if (input_->isKeyDown(KeyCode::Down))
        angleX_ += -1;
    if (input_->isKeyDown(KeyCode::Left))
        angleY_ += -1;
    if (input_->isKeyDown(KeyCode::Right))
        angleY_ += 1;
}

void GLControl::updateFromMouse() {
    // The pointer is unsigned, the size signed; the halving keeps its half pixel.
    const std::uint32_t mouseY = input_->getMouseY();
    const int h = height();
    // Degrees from the middle of the control: height 301 and pointer 100 give 100 - 150.5 = -50.5.
    angleX_ = static_cast<float>(static_cast<double>(mouseY) - static_cast<double>(h) / 2.0);
    const std::uint32_t mouseX = input_->getMouseX();
    const int w = width();
    angleY_ = static_cast<float>(static_cast<double>(mouseX) - static_cast<double>(w) / 2.0);
}

MyForm::MyForm() {
    inputGroup_ = std::make_unique<toolkit::GroupBox>();
    inputGroup_->setDock(toolkit::DockStyle::Top);
    inputGroup_->setHeight(40);
    inputGroup_->setText("Choose your input");
    addControl(*inputGroup_);

    auto choice = [this](toolkit::Control& sender, toolkit::EventArgs& args) { onInputChoice(sender, args); };
    mouseButton_ = std::make_unique<toolkit::RadioButton>();
    mouseButton_->setText("Mouse");
    mouseButton_->setLocation(10, 15);
    mouseButton_->setChecked(true);
    mouseButton_->click += choice;
    inputGroup_->addControl(*mouseButton_);

    keyboardButton_ = std::make_unique<toolkit::RadioButton>();
    keyboardButton_->setText("Keyboard");
    // Starts at the first button's right edge, since that one begins at x 10.
    keyboardButton_->setLocation(mouseButton_->width() + 10, 15);
    keyboardButton_->setChecked(false);
    keyboardButton_->click += choice;
    inputGroup_->addControl(*keyboardButton_);

    glControl_ = std::make_unique<GLControl>();
    glControl_->setDock(toolkit::DockStyle::Fill);
    glControl_->setControlMethod(ControlMethod::Mouse);
    addControl(*glControl_);

    setText("DFL Opengl Integration Sample");
}

void MyForm::onInputChoice(toolkit::Control& sender, toolkit::EventArgs&) {
    // The label decides, so it must match the text set in the constructor; any other sender
    // selects the keyboard.
    const ControlMethod steering = sender.text() == "Mouse" ? ControlMethod::Mouse : ControlMethod::Keyboard;
    glControl_->setControlMethod(steering);
    (void)glControl_->focus();
}

} // namespace glform

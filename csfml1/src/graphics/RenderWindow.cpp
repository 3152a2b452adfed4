/*
 * Draws sprites, strings, shapes and post effects into an SFML window, through whichever view is
 * current. A frame starts cleared to the background colour; drawing marks it as drawn, and
 * present() shows it and clears the next one. Views and windows refer to each other: a window
 * points at its current view, and a view that is not the window's own default lists the windows
 * using it, so either can be destroyed first. The C calls look up the window behind the handle and
 * do nothing, or answer null, when there is none.
 */
#include "Convert.hpp"
#include "Guard.hpp"
#include "PostFXStruct.hpp"
#include "RenderWindowStruct.hpp"
#include "ShapeStruct.hpp"
#include "SpriteStruct.hpp"
#include "StringStruct.hpp"
#include "window/Convert.hpp"
#include "window/X11.hpp"

#include <SFML/Graphics/VertexArray.hpp>

#include <algorithm>
#include <cstring>
#include <vector>

using csfml1::convert;
using csfml1::guard;
using csfml1::RenderWindow;

namespace csfml1 {

// The base class takes ownership first, and Target then refers to that same object under its real
// type, so the pointer passed in must not be null.
RenderWindow::RenderWindow(std::unique_ptr<sf::RenderWindow> window)
    : sfWindow(std::move(window)), Target(static_cast<sf::RenderWindow&>(*This)) {
    const sf::Vector2f half = sf::Vector2f(Target.getSize()) / 2.f;
    // The default view maps one unit to one pixel: for an 800 x 600 window both centre and half
    // size are (400, 300), which covers 0 to 800 across and 0 to 600 down.
    Default.Center = half;
    Default.HalfSize = half;
    clear();
}

RenderWindow::~RenderWindow() {
    // Takes the window off its view's list, as that view may live on and would otherwise call into
    // a destroyed window.
    setCurrent(nullptr);
}

// Null selects the window's own default view. That one is not tracked in a list, because it is a
// member and lives exactly as long as the window.
void RenderWindow::setCurrent(sfView* view) {
    sfView* const next = view ? view : &Default;
    if (next == Current)
        return;
    // First what may fail, so that a failure changes nothing.
    if (next != &Default)
        next->Users.push_back(this);
    if (Current != &Default)
        std::erase(Current->Users, this);
    Current = next;
}

void RenderWindow::present() {
    if (!Target.isOpen())
        return;
    Target.display();
    clear();
}

void RenderWindow::clear() {
    if (!Target.isOpen())
        return;
    Target.clear(Background);
    Drawn = false;
}

// Copies what has been drawn so far into the texture, which is kept between calls and made again
// only when the window's size differs. False when the window has no area or the texture cannot be
// created.
bool RenderWindow::copyInto(std::unique_ptr<sf::Texture>& texture) {
    const sf::Vector2u size = Target.getSize();
    if (size.x == 0 || size.y == 0)
        return false;
    if (!texture)
        texture = std::make_unique<sf::Texture>();
    if (texture->getSize() != size && !texture->create(size.x, size.y))
        return false;
    texture->update(Target);
    return true;
}

void RenderWindow::draw(const sf::Drawable& drawable, const sf::RenderStates& states) {
    if (!Target.isOpen())
        return;
    // Converted at each draw, so changes made to the view since the last one take effect without
    // telling the window.
    Target.setView(Current->toSfml());
    // Saves the caller's own OpenGL state around SFML's drawing; the push and the pop must stay
    // paired.
    if (Preserve)
        Target.pushGLStates();
    Target.draw(drawable, states);
    if (Preserve)
        Target.popGLStates();
    Drawn = true;
}

// Gives null both for a null handle and for a window that was not made as a render window, so
// callers need a single test.
RenderWindow* renderWindow(sfRenderWindow* window) {
    return dynamic_cast<RenderWindow*>(window);
}

const RenderWindow* renderWindow(const sfRenderWindow* window) {
    return dynamic_cast<const RenderWindow*>(window);
}

} // namespace csfml1

sfView::~sfView() {
    // Each user takes itself off the list.
    while (!Users.empty())
        Users.back()->setCurrent(nullptr);
}

namespace {

// Shared entry for the calls that change or draw into a window; the body runs only for a usable
// render window.
template <class Body>
void with(sfRenderWindow* window, Body body) {
    guard([&] {
        if (RenderWindow* w = csfml1::renderWindow(window); w && w->usable())
            body(*w);
    });
}

// SFML draws what these hold through sf::Drawable; ours keep their SFML parts up to date at draw.
struct SpriteDrawing : sf::Drawable {
    // Held by reference, not const, so that the const draw() can still update the sprite. The
    // wrapper lives for one draw call only.
    sfSprite& sprite;
    explicit SpriteDrawing(sfSprite& s) : sprite(s) {}
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override { sprite.draw(target, states); }
};

struct ShapeDrawing : sf::Drawable {
    sfShape& shape;
    explicit ShapeDrawing(sfShape& s) : shape(s) {}
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override { shape.draw(target, states); }
};

sfRenderWindow* make(std::unique_ptr<sf::RenderWindow> window) {
    if (!window->isOpen())
        return nullptr;
    return csfml1::create<RenderWindow>(std::move(window));
}

} // namespace

// Made with the same checks as a plain window.
sfRenderWindow* sfRenderWindow_Create(sfVideoMode mode, const char* title, sfUint32 style, sfWindowSettings params) {
    return guard<sfRenderWindow*>(nullptr, [&]() -> sfRenderWindow* {
        if (!csfml1::x11::displayAvailable() || !csfml1::x11::validSize(mode))
            return nullptr;
        const char* text = title ? title : "";
        auto window = std::make_unique<sf::RenderWindow>(convert(mode),
                                                         sf::String::fromUtf8(text, text + std::strlen(text)),
                                                         csfml1::convertStyle(style), convert(params));
        // Another client may destroy the window; that must not end the process.
        csfml1::x11::Holding holding(window->isOpen() ? window->getSystemHandle() : 0);
        // The window is moved away here, which is why its handle was read beforehand.
        sfRenderWindow* made = make(std::move(window));
        holding.keep(made != nullptr);
        return made;
    });
}

sfRenderWindow* sfRenderWindow_CreateFromHandle(sfWindowHandle handle, sfWindowSettings params) {
    return guard<sfRenderWindow*>(nullptr, [&]() -> sfRenderWindow* {
        if (!csfml1::x11::adoptable(handle))
            return nullptr;
        // Held from before SFML first touches the window; let go again however the adoption fails.
        csfml1::x11::Holding holding(handle);
        sfRenderWindow* adopted =
            make(std::make_unique<sf::RenderWindow>(static_cast<sf::WindowHandle>(handle), convert(params)));
        holding.keep(adopted != nullptr);
        return adopted;
    });
}

void sfRenderWindow_Destroy(sfRenderWindow* renderWindow) {
    // The window's own destruction, which also lets the X server settle.
    guard([&] { sfWindow_Destroy(renderWindow); });
}

sfInput* sfRenderWindow_GetInput(sfRenderWindow* renderWindow) {
    return guard<sfInput*>(nullptr, [&] { return sfWindow_GetInput(renderWindow); });
}

// Drawing brings the drawable's SFML parts up to date, so it takes them as changeable.
void sfRenderWindow_DrawSprite(sfRenderWindow* renderWindow, const sfSprite* sprite) {
    with(renderWindow, [&](RenderWindow& w) {
        if (!sprite)
            return;
        auto& s = const_cast<sfSprite&>(*sprite);
        w.draw(SpriteDrawing(s), s.states());
    });
}

void sfRenderWindow_DrawString(sfRenderWindow* renderWindow, const sfString* string) {
    with(renderWindow, [&](RenderWindow& w) {
        if (!string || !string->drawable())
            return;
        auto& s = const_cast<sfString&>(*string);
        // The text gets whatever tint is set at the moment of drawing.
        s.Text.setFillColor(s.Tint);
        w.draw(s.Text, s.states());
    });
}

void sfRenderWindow_DrawShape(sfRenderWindow* renderWindow, const sfShape* shape) {
    with(renderWindow, [&](RenderWindow& w) {
        if (!shape)
            return;
        auto& s = const_cast<sfShape&>(*shape);
        w.draw(ShapeDrawing(s), s.states());
    });
}

sfImage* sfRenderWindow_Capture(const sfRenderWindow* renderWindow) {
    return guard<sfImage*>(nullptr, [&]() -> sfImage* {
        auto* w = const_cast<RenderWindow*>(csfml1::renderWindow(renderWindow));
        if (!w || !w->usable())
            return nullptr;
        // Read from the screen, where the frame shown last is: a copy of every frame as it is shown
        // would double what a frame costs.
        const sf::Vector2u size = w->Target.getSize();
        std::vector<sfUint8> rgba;
        // The buffer must come back with four bytes for each pixel, 1228800 for 640 x 480, since
        // the image is created from it at that size.
        if (!csfml1::x11::shownPixels(w->Target.getSystemHandle(), size.x, size.y, rgba))
            return nullptr;
        return csfml1::createIf<sfImage>([&](sfImage& image) {
            image.Pixels.create(size.x, size.y, rgba.data());
            return true;
        });
    });
}

void sfRenderWindow_SetBackgroundColor(sfRenderWindow* renderWindow, sfColor color) {
    with(renderWindow, [&](RenderWindow& w) {
        w.Background = convert(color);
        // The frame was already cleared with the old colour. While nothing is drawn it can be
        // cleared again at once; otherwise that would wipe the drawing, so the new colour waits
        // for the next frame.
        if (!w.Drawn)
            w.clear();
    });
}

void sfRenderWindow_SetView(sfRenderWindow* renderWindow, const sfView* view) {
    // The const is cast away because the view records which windows use it.
    with(renderWindow, [&](RenderWindow& w) { w.setCurrent(const_cast<sfView*>(view)); });
}

sfView* sfRenderWindow_GetView(const sfRenderWindow* renderWindow) {
    return guard<sfView*>(nullptr, [&] {
        const RenderWindow* w = csfml1::renderWindow(renderWindow);
        return w ? w->Current : nullptr;
    });
}

sfView* sfRenderWindow_GetDefaultView(sfRenderWindow* renderWindow) {
    return guard<sfView*>(nullptr, [&] {
        RenderWindow* w = csfml1::renderWindow(renderWindow);
        // The view belongs to the window and must not be destroyed by the caller. Setting it as
        // current has the same effect as setting null.
        return w ? &w->Default : nullptr;
    });
}

// Leaves both outputs unchanged when the window is not usable, and either pointer may be null.
// With a view of 400 x 300 units centred on (400, 300) that fills an 800 x 600 window, pixel (200,
// 150) becomes (300, 225).
void sfRenderWindow_ConvertCoords(const sfRenderWindow* renderWindow, unsigned int windowX, unsigned int windowY,
                                  float* viewX, float* viewY, const sfView* targetView) {
    guard([&] {
        const RenderWindow* w = csfml1::renderWindow(renderWindow);
        if (!w || !w->usable())
            return;
        const sfView& view = targetView ? *targetView : *w->Current;
        const sf::Vector2f point = w->Target.mapPixelToCoords(
            sf::Vector2i(static_cast<int>(windowX), static_cast<int>(windowY)), view.toSfml());
        if (viewX)
            *viewX = point.x;
        if (viewY)
            *viewY = point.y;
    });
}

void sfRenderWindow_PreserveOpenGLStates(sfRenderWindow* renderWindow, sfBool preserve) {
    with(renderWindow, [&](RenderWindow& w) { w.Preserve = preserve != sfFalse; });
}

// Runs the effect over everything drawn so far in this frame: the picture is copied into a
// texture, then a quad the size of the window is drawn over it with the shader. Later draws land
// on top, unaffected.
void sfRenderWindow_DrawPostFX(sfRenderWindow* renderWindow, const sfPostFX* postFX) {
    with(renderWindow, [&](RenderWindow& w) {
        if (!postFX)
            return;
        auto& effect = const_cast<sfPostFX&>(*postFX);
        if (!w.copyInto(w.Frame))
            return;
        {
            const csfml1::QuietSfml quiet;
            // The shader keeps the texture's address, not a copy, so the frame is a member of the
            // window and outlasts the draw.
            effect.Shader.setUniform("framebuffer", *w.Frame);
            // Asking each image for its texture also uploads pixels changed since the last draw.
            for (auto& [name, image] : effect.Textures)
                effect.Shader.setUniform(name, image ? image->texture() : effect.Empty);
        }
        // The whole window in pixels; the frame's texture has its rows from the bottom, as
        // gl_TexCoord counts them.
        const sf::Vector2f size(w.Target.getSize());
        sf::VertexArray quad(sf::TriangleStrip, 4);
        quad[0] = sf::Vertex({0, 0}, sf::Color::White, {0, 1});
        quad[1] = sf::Vertex({size.x, 0}, sf::Color::White, {1, 1});
        quad[2] = sf::Vertex({0, size.y}, sf::Color::White, {0, 0});
        quad[3] = sf::Vertex({size.x, size.y}, sf::Color::White, {1, 0});
        // Without blending the shader's output replaces the old pixels, even where it is
        // transparent. No texture is set in the states because the shader samples the frame
        // through its own uniform.
        sf::RenderStates states(sf::BlendNone, sf::Transform(), nullptr, &effect.Shader);
        // Bypasses the current view so that the quad covers the window exactly. Nothing needs
        // restoring, as draw() sets the view each time.
        w.Target.setView(sf::View(sf::FloatRect(0, 0, size.x, size.y)));
        if (w.Preserve)
            w.Target.pushGLStates();
        w.Target.draw(quad, states);
        if (w.Preserve)
            w.Target.popGLStates();
        w.Drawn = true;
    });
}

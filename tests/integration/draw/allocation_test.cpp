// A program's frame, once it runs steadily, asks the heap for nothing in the binding or the C
// library: events drained, a text and two sprites drawn, the frame shown. Every operator new of the
// process is seen while frames run; those that SFML's own code makes (it allocates when it binds a
// texture, also in a frame written directly against it) are counted apart.
#include "orvane/graphics/font.hpp"
#include "orvane/graphics/image.hpp"
#include "orvane/graphics/renderwindow.hpp"
#include "orvane/graphics/sprite.hpp"
#include "orvane/graphics/string.hpp"
#include "orvane/window/event.hpp"

// After the binding's headers: X's headers define names such as None.
#include "xserver.hpp"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};
std::atomic<long> sfmlAllocations{0};

bool insideSfml(const void* caller) {
    Dl_info info{};
    return dladdr(caller, &info) && info.dli_fname && std::strstr(info.dli_fname, "libsfml-");
}

void* take(std::size_t size, const void* caller) {
    if (counting.load(std::memory_order_relaxed))
        (insideSfml(caller) ? sfmlAllocations : allocations).fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

// Counts the allocations that `run` makes.
template <class Run>
long allocationsOf(Run run) {
    allocations = 0;
    sfmlAllocations = 0;
    counting = true;
    run();
    counting = false;
    return allocations;
}

} // namespace

// Every form of new and delete is replaced, so that all of them meet in malloc and free: a form
// left to the library would hand memory to a delete of another family.
void* operator new(std::size_t size) {
    return take(size, __builtin_return_address(0));
}
void* operator new[](std::size_t size) {
    return take(size, __builtin_return_address(0));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    if (counting.load(std::memory_order_relaxed))
        (insideSfml(__builtin_return_address(0)) ? sfmlAllocations : allocations).fetch_add(1);
    const std::size_t a = static_cast<std::size_t>(alignment);
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return operator new(size, alignment);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using namespace orvane;

TEST(SteadyFrame, AFrameAndAForwardedSetterAskTheHeapForNothing) {
    RenderWindow window(VideoMode(320, 240, 32), "allocations", Style::Close, WindowSettings());
    window.setBackgroundColor(Color::WHITE);
    // A load never destroys the native object held before; the test releases it itself.
    orvane::Font font;
    sfFont* const blank = font.getHandle();
    ASSERT_TRUE(font.loadFromFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 30, {}));
    ::sfFont_Destroy(blank);
    auto car = std::make_shared<Image>(::sfImage_CreateFromColor(64, 32, Color::BLUE.toNative()));
    auto cross = std::make_shared<Image>(::sfImage_CreateFromColor(16, 16, Color::BLACK.toNative()));
    ASSERT_TRUE(car->getHandle() && cross->getHandle());
    String text("Use left click to move the listener", font, 20.f);
    Sprite carSprite(car);
    Sprite crossSprite(cross);
    Event event;
    float x = 0;
    const auto frame = [&] {
        while (window.getEvent(event)) {
        }
        carSprite.setX(x = x > 300 ? 0 : x + 1);
        window.draw(text);
        window.draw(carSprite);
        window.draw(crossSprite);
        window.display();
    };
    // The first frames make the textures, the glyphs and the geometry.
    for (int i = 0; i < 10; ++i)
        frame();
    EXPECT_EQ(allocationsOf([&] {
                  for (int i = 0; i < 50; ++i)
                      frame();
              }),
              0);
    std::printf("SFML's own allocations in 50 frames: %ld\n", sfmlAllocations.load());
    EXPECT_EQ(allocationsOf([&] {
                  for (int i = 0; i < 1000; ++i)
                      crossSprite.setPosition(static_cast<float>(i), 3.f);
              }),
              0);
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new xserver::Environment);
    return RUN_ALL_TESTS();
}

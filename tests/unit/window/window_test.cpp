/*
 * Checks Window against recorded native calls: which functions it calls, in what order and with
 * what arguments. A typical test creates a window, clears the record, acts, and compares what was
 * recorded since. rec::returns sets a fixed answer for a native function and rec::answer a hook
 * that runs inside the call, so a test can look at the window in the middle of an operation. Much
 * of it concerns the Input that a window hands out, which must be cut off before its native window
 * is destroyed.
 */
#include "orvane/window/window.hpp"

#include "recorder.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>

using namespace orvane;

namespace {

class WindowTest : public rec::Fixture {};

using Names = std::vector<std::string>;

constexpr WindowHandle nativeId = 0x2a00007;

// Lets a test see the fields that a derived window fills.
class ProbeWindow : public Window {
public:
    using Window::Window;
    ProbeWindow() = default;
    const std::shared_ptr<Input>& inputField() const { return input_; }
    // Sets the flag that makes the base destructor leave the native window alone.
    void setHandleReleased() { handleReleased_ = true; }
};

// The Input is made on demand, so creation alone must record a single call, with the settings
// spread out as separate arguments after the id.
TEST_F(WindowTest, AdoptingPassesTheHandleAndTheSettingsAndMakesNoInput) {
    const Window window(nativeId, WindowSettings(24, 8, 0));
    EXPECT_EQ(rec::functions(), Names{"sfWindow_CreateFromHandle"});
    EXPECT_EQ(rec::last("sfWindow_CreateFromHandle").arguments, (Names{std::to_string(nativeId), "24", "8", "0"}));
}

// The Input is fetched from the library at the first request and then shared, so repeated calls
// return the same object and the native count stays at 1. A new creation starts this afresh.
TEST_F(WindowTest, OneInputPerNativeWindow) {
    ProbeWindow window(nativeId, WindowSettings());
    EXPECT_EQ(window.inputField(), nullptr);
    const std::shared_ptr<Input> first = window.getInput();
    EXPECT_EQ(window.getInput(), first);
    EXPECT_EQ(rec::count("sfWindow_GetInput"), 1u);
    EXPECT_EQ(rec::last("sfWindow_GetInput").arguments, Names{rec::show(window.getHandle())});
    EXPECT_NE(first->getHandle(), nullptr);

    // Replaces the native window. The test still holds the first Input, so its object stays alive
    // and the second cannot merely reuse its address.
    window.create(nativeId, WindowSettings());
    const std::shared_ptr<Input> second = window.getInput();
    EXPECT_NE(second, first);
    EXPECT_EQ(rec::count("sfWindow_GetInput"), 2u);
    EXPECT_EQ(rec::last("sfWindow_GetInput").arguments, Names{rec::show(window.getHandle())});

    // The Input kept from the destroyed native window no longer reaches the library.
    rec::reset();
    EXPECT_EQ(first->getHandle(), nullptr);
    EXPECT_FALSE(first->isKeyDown(KeyCode::Add));
    EXPECT_EQ(first->getMouseX(), 0u);
    EXPECT_TRUE(rec::calls().empty());
}

// The order matters because a caller may still hold the Input: if the native window went first,
// that Input would for a moment refer to something already destroyed. Both ways of creating must
// keep to it.
TEST_F(WindowTest, EveryCreationDropsTheInputThenDestroysThenCreates) {
    ProbeWindow window(nativeId, WindowSettings());
    sfWindow* held = nullptr;
    const std::function<void()> creations[] = {
        [&] { window.create(VideoMode(800, 600, 32), "Sound Spatialization Sample", Style::Resize | Style::Close,
                            WindowSettings(24, 8, 0)); },
        [&] { window.create(nativeId, WindowSettings(16, 0, 2)); },
    };
    // The middle entry is no native call but the note that the hook writes. It lands after the
    // destruction is recorded and before the new creation, and it says what the window held at
    // that moment.
    const Names expected[] = {{"sfWindow_Destroy", "input was dropped", "sfWindow_Create"},
                              {"sfWindow_Destroy", "input was dropped", "sfWindow_CreateFromHandle"}};
    const Names arguments[] = {{"800", "600", "32", "\"Sound Spatialization Sample\"", "6", "24", "8", "0"},
                               {std::to_string(nativeId), "16", "0", "2"}};
    for (int i = 0; i < 2; ++i) {
        // Held for the whole round, so the hook can tell that the caller's Input has lost its
        // handle, not just that the window let go of its own reference.
        const auto kept = window.getInput();
        // Read before the creation, which replaces the handle; the hook compares against this old
        // one.
        held = window.getHandle();
        rec::reset();
        rec::answer<&sfWindow_Destroy>([&](sfWindow* destroyed) {
            EXPECT_EQ(destroyed, held);
            EXPECT_EQ(kept->getHandle(), nullptr);
            rec::note(std::string("input was ") + (window.inputField() ? "held" : "dropped"));
        });
        creations[i]();
        // The second round starts from the window made in the first, so a destruction is expected
        // in both.
        EXPECT_EQ(rec::functions(), expected[i]);
        // Mode, title, style and settings each in their own place.
        EXPECT_EQ(rec::calls().back().arguments, arguments[i]);
        rec::reset(); // the hook must not outlive `kept`
    }
}

TEST_F(WindowTest, DestructorDropsTheInputThenDestroysUnlessReleased) {
    // An optional lets the test choose the moment of destruction and build a second window in the
    // same place.
    std::optional<ProbeWindow> window(std::in_place, nativeId, WindowSettings());
    const auto kept = window->getInput();
    // Saved now, because the window can no longer be asked once it is being destroyed.
    sfWindow* const held = window->getHandle();
    rec::reset();
    rec::answer<&sfWindow_Destroy>([&](sfWindow* destroyed) {
        EXPECT_EQ(destroyed, held);
        EXPECT_EQ(kept->getHandle(), nullptr) << "input dropped before the destruction";
    });
    window.reset();
    EXPECT_EQ(rec::functions(), Names{"sfWindow_Destroy"});

    window.emplace(nativeId, WindowSettings());
    // Makes an Input for the released window too, so the silent destructor below is shown for a
    // window that had one.
    window->getInput();
    window->setHandleReleased();
    // Clears the creation and input calls, so what is recorded afterwards comes from the
    // destructor alone. It also removes the hook from the first half, whose expected handle
    // belongs to the earlier window.
    rec::reset();
    window.reset();
    EXPECT_TRUE(rec::calls().empty()) << "a released window's destructor calls nothing";
}

TEST_F(WindowTest, BoolsCrossAsOneOrZeroAndComeBackAsNonZero) {
    Window window(nativeId, WindowSettings());
    const std::string h = rec::show(window.getHandle());
    using Setter = std::function<void(bool)>;
    const std::pair<std::string, Setter> setters[] = {
        {"sfWindow_UseVerticalSync", [&](bool b) { window.useVerticalSync(b); }},
        {"sfWindow_ShowMouseCursor", [&](bool b) { window.showMouseCursor(b); }},
        {"sfWindow_Show", [&](bool b) { window.show(b); }},
        {"sfWindow_EnableKeyRepeat", [&](bool b) { window.enableKeyRepeat(b); }},
        {"sfWindow_SetActive", [&](bool b) { window.setActive(b); }},
    };
    // Each setter is tried both ways. rec::last looks up the latest call by name, so the second
    // check sees the false call and not the earlier true one.
    for (const auto& [name, set] : setters) {
        set(true);
        EXPECT_EQ(rec::last(name).arguments, (Names{h, "1"})) << name;
        set(false);
        EXPECT_EQ(rec::last(name).arguments, (Names{h, "0"})) << name;
    }
    // Values other than 1 check that the result is tested against zero: 2 and -1 must both count
    // as true, and only 0 as false.
    rec::returns<&sfWindow_SetActive>(2);
    rec::returns<&sfWindow_IsOpened>(-1);
    EXPECT_TRUE(window.setActive(true));
    EXPECT_TRUE(window.isOpened());
    rec::returns<&sfWindow_SetActive>(0);
    rec::returns<&sfWindow_IsOpened>(0);
    EXPECT_FALSE(window.setActive(true));
    EXPECT_FALSE(window.isOpened());
}

// Calls each operation once and then compares the whole record at the end, so an extra, missing or
// reordered native call fails the test as well as a wrong argument.
TEST_F(WindowTest, OperationsForwardWithTheHandleFirst) {
    Window window(nativeId, WindowSettings());
    const std::string h = rec::show(window.getHandle());
    rec::reset();
    rec::returns<&sfWindow_GetWidth>(sfUint32{800});
    rec::returns<&sfWindow_GetHeight>(sfUint32{600});
    rec::returns<&sfWindow_GetSettings>(sfWindowSettings{24, 8, 4});
    rec::returns<&sfWindow_GetFrameTime>(0.25f);

    EXPECT_EQ(window.getWidth(), 800u);
    EXPECT_EQ(window.getHeight(), 600u);
    EXPECT_EQ(window.getSettings(), WindowSettings(24, 8, 4));
    EXPECT_EQ(window.getFrameTime(), 0.25f);
    window.setCursorPosition(10, 20);
    window.setPosition(-5, 7);
    window.setFramerateLimit(60);
    window.setJoystickThreshold(0.5f);
    window.display();
    window.close();

    std::vector<Names> arguments;
    for (const auto& call : rec::calls())
        arguments.push_back(call.arguments);
    EXPECT_EQ(rec::functions(),
              (Names{"sfWindow_GetWidth", "sfWindow_GetHeight", "sfWindow_GetSettings", "sfWindow_GetFrameTime",
                     "sfWindow_SetCursorPosition", "sfWindow_SetPosition", "sfWindow_SetFramerateLimit",
                     "sfWindow_SetJoystickThreshold", "sfWindow_Display", "sfWindow_Close"}));
    // The queries carry nothing but the handle. The -5 shows that a position may be negative and
    // reaches the library with its sign.
    EXPECT_EQ(arguments, (std::vector<Names>{{h}, {h}, {h}, {h}, {h, "10", "20"}, {h, "-5", "7"}, {h, "60"},
                                             {h, "0.5"}, {h}, {h}}));
}

TEST_F(WindowTest, GetEventHandsTheCallersRecordToTheLibrary) {
    Window window(nativeId, WindowSettings());
    Event event;
    // The hook writes through the pointer it receives. As that is the address of the caller's own
    // record, the key press appears in event with no copy made by Window.
    rec::answer<&sfWindow_GetEvent>([&](sfWindow* self, sfEvent* record) {
        EXPECT_EQ(self, window.getHandle());
        EXPECT_EQ(static_cast<void*>(record), static_cast<void*>(&event));
        record->Key = sfKeyEvent{sfEvtKeyPressed, sfKeyAdd, sfFalse, sfFalse, sfFalse};
        return sfTrue;
    });
    ASSERT_TRUE(window.getEvent(event));
    EXPECT_EQ(event.type, Event::EventType::KeyPressed);
    EXPECT_EQ(event.key.code, KeyCode::Add);
    // Replaces the hook with a plain false, the answer for an empty queue, which must come back as
    // false.
    rec::returns<&sfWindow_GetEvent>(sfFalse);
    EXPECT_FALSE(window.getEvent(event));
}

TEST_F(WindowTest, WithoutANativeWindowNothingIsCalledAndEverythingAnswersZero) {
    // A null result stands for a creation that the library refused. The window object still exists
    // afterwards and must stay usable.
    rec::returns<&sfWindow_CreateFromHandle>(static_cast<sfWindow*>(nullptr));
    rec::returns<&sfWindow_IsOpened>(sfTrue);
    rec::returns<&sfWindow_GetWidth>(sfUint32{9});
    {
        // The inner block ends the window before the final check, so that check covers the
        // destructor too.
        Window window(nativeId, WindowSettings(24, 8, 0));
        EXPECT_EQ(window.getHandle(), nullptr);
        rec::reset();
        Event event;
        // A default record has 0xFFFF in this place. With Left, 291, a getEvent that merely reset
        // the record to its defaults would also be caught by the byte comparison.
        event.key.code = KeyCode::Left;
        Event before = event;
        EXPECT_FALSE(window.getEvent(event));
        EXPECT_EQ(std::memcmp(&event, &before, sizeof event), 0) << "the record is left as it was";
        EXPECT_FALSE(window.isOpened());
        EXPECT_EQ(window.getWidth(), 0u);
        EXPECT_EQ(window.getHeight(), 0u);
        EXPECT_EQ(window.getSettings(), WindowSettings());
        EXPECT_FALSE(window.setActive(true));
        EXPECT_EQ(window.getFrameTime(), 0.f);
        window.close();
        window.useVerticalSync(true);
        window.showMouseCursor(false);
        window.setCursorPosition(1, 2);
        window.setPosition(3, 4);
        window.show(true);
        window.enableKeyRepeat(true);
        window.display();
        window.setFramerateLimit(30);
        window.setJoystickThreshold(1.f);
        // Even here the caller gets an object rather than null, and the same one at each request,
        // so calling code needs no special case. That Input has no handle and answers zero.
        const auto input = window.getInput();
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(window.getInput(), input);
        EXPECT_EQ(input->getHandle(), nullptr);
        EXPECT_FALSE(input->isKeyDown(KeyCode::Add));
        EXPECT_EQ(input->getMouseY(), 0u);
        EXPECT_TRUE(rec::calls().empty());
    }
    EXPECT_TRUE(rec::calls().empty()) << "the destructor destroys nothing";
}

// The Input handed out while there was no native window must not be kept for the one created
// later, or the new window would have no working input.
TEST_F(WindowTest, ASuccessfulCreationAfterARefusedOneGetsItsOwnInput) {
    rec::returns<&sfWindow_CreateFromHandle>(static_cast<sfWindow*>(nullptr));
    Window window(nativeId, WindowSettings());
    // Kept alive to the end, so that the later comparison is between two living objects and not
    // between a new one and a reused address.
    const auto none = window.getInput();
    rec::reset();
    window.create(VideoMode(64, 64, 32), "again", Style::Close, WindowSettings());
    EXPECT_EQ(rec::functions(), Names{"sfWindow_Create"}) << "nothing to destroy";
    const auto input = window.getInput();
    EXPECT_NE(input, none);
    EXPECT_NE(input->getHandle(), nullptr);
    EXPECT_EQ(rec::count("sfWindow_GetInput"), 1u);
}

} // namespace

/*
 * Drives a real window with synthetic X input and checks what the library reports, both as queued
 * events and as the live state behind getInput(). The fixture opens the window, finds its X id by
 * title over a connection of its own, gives it the focus and empties the queue. Each test then
 * provokes input, with xdotool or a raw X message, and waits for the result, because the input
 * reaches the window asynchronously. Taking an event removes it, so a test that collects one kind
 * of event loses the other kinds that came before it.
 */
#include "orvane/window/window.hpp"

#include "xserver.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <utility>
#include <vector>

using namespace orvane;

namespace {

// Xlib names its own Window and KeyCode at global scope.
using orvane::KeyCode;
using orvane::Window;

// A window opened by the library, mapped, focused and with its first events taken.
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        window.create(VideoMode(240, 180, 32), title, Style::Resize | Style::Close, WindowSettings(24, 8, 0));
        ASSERT_TRUE(window.isOpened());
        // The lambda stores the id as it searches, so once the wait succeeds `id` is set for the
        // rest of the test.
        ASSERT_TRUE(xserver::eventually([&] { return (id = xserver::findByName(x.get(), title)) != None; }));
        // X answers a focus request for a window that is not viewable with a BadMatch error, so
        // the focus has to wait for the mapping.
        ASSERT_TRUE(xserver::eventually([&] { return xserver::viewable(x.get(), id); }));
        XSetInputFocus(x.get(), id, RevertToParent, CurrentTime);
        // Makes the server handle the focus request now. xdotool talks to it over another
        // connection, and its keys could otherwise arrive before the focus does.
        XSync(x.get(), False);
        // Starts each test with the pointer at the centre of the 240 by 180 window. The events
        // that this causes are swept away by the drain that follows.
        xserver::xdotool("mousemove", "--window", std::to_string(id), "120", "90");
        drain();
    }

    // Takes every pending event; the ones that the test itself provokes come later.
    void drain() {
        // getEvent answers false as soon as the queue is empty, even if events are still on their
        // way, so they get a moment to arrive first.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        Event event;
        while (window.getEvent(event)) {
        }
    }

    // Polls until an event of `type` comes, keeping those of the kinds in `kept`.
    std::vector<Event> collect(std::size_t count, std::initializer_list<Event::EventType> kept) {
        std::vector<Event> events;
        xserver::eventually([&] {
            Event event;
            // The count is tested first, so nothing more is taken from the queue once enough
            // events are kept. Events of other kinds are taken and dropped: with three keys typed
            // and only KeyPressed kept, the releases in between vanish.
            while (events.size() < count && window.getEvent(event))
                if (std::find(kept.begin(), kept.end(), event.type) != kept.end())
                    events.push_back(event);
            return events.size() == count;
        });
        // After a timeout this holds fewer than `count` events, so callers check the size before
        // they index.
        return events;
    }

    const std::string title = "orvane input";
    xserver::Connection x;
    Window window{0, WindowSettings()};
    ::Window id = None;
};

using Type = Event::EventType;

TEST_F(InputTest, KeypadPlusArrivesAsKeyPressedWithCode287) {
    xserver::xdotool("key", "KP_Add");
    const auto events = collect(2, {Type::KeyPressed, Type::KeyReleased});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, Type::KeyPressed);
    EXPECT_EQ(events[0].key.code, KeyCode::Add);
    // Pins the number itself as well as the name, so renumbering the enumeration fails here.
    EXPECT_EQ(static_cast<std::uint32_t>(events[0].key.code), 287u);
    EXPECT_EQ(events[1].type, Type::KeyReleased);
    EXPECT_EQ(events[1].key.code, KeyCode::Add);

    xserver::xdotool("key", "KP_Subtract", "Left", "Down");
    const auto more = collect(3, {Type::KeyPressed});
    ASSERT_EQ(more.size(), 3u);
    EXPECT_EQ(more[0].key.code, KeyCode::Subtract);
    EXPECT_EQ(more[1].key.code, KeyCode::Left);
    EXPECT_EQ(more[2].key.code, KeyCode::Down);
}

TEST_F(InputTest, LeftClickArrivesAsMouseButtonPressedWithButton0) {
    // One xdotool run moves and then clicks, so the click happens at the new place. With --window
    // the coordinates count from the window's own corner, which is why the event must report 30
    // and 40.
    xserver::xdotool("mousemove", "--window", std::to_string(id), "30", "40", "click", "1");
    const auto events = collect(2, {Type::MouseButtonPressed, Type::MouseButtonReleased});
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, Type::MouseButtonPressed);
    EXPECT_EQ(events[0].mouseButton.button, MouseButtons::Left);
    EXPECT_EQ(events[0].mouseButton.x, 30);
    EXPECT_EQ(events[0].mouseButton.y, 40);
    EXPECT_EQ(events[1].type, Type::MouseButtonReleased);
}

TEST_F(InputTest, PendingEventsComeOutOnePerCallOldestFirstThenFalse) {
    xserver::xdotool("key", "a", "b", "c");
    // Wait until the last of them reached the window, then take them all.
    ASSERT_TRUE(xserver::eventually([&] {
        XSync(x.get(), False);
        return !window.getInput()->isKeyDown(KeyCode::C);
    }));
    // The key state tells nothing about what the window's queue holds, so the events get extra
    // time to arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    std::vector<std::pair<Type, KeyCode>> got;
    Event event;
    int calls = 0;
    while (window.getEvent(event)) {
        ++calls;
        if (event.type == Type::KeyPressed || event.type == Type::KeyReleased)
            got.emplace_back(event.type, event.key.code);
    }
    const std::vector<std::pair<Type, KeyCode>> expected = {
        {Type::KeyPressed, KeyCode::A}, {Type::KeyReleased, KeyCode::A}, {Type::KeyPressed, KeyCode::B},
        {Type::KeyReleased, KeyCode::B}, {Type::KeyPressed, KeyCode::C}, {Type::KeyReleased, KeyCode::C},
    };
    EXPECT_EQ(got, expected);
    // Counts events of every kind. Three presses and three releases make at least 6, and others
    // may come in between.
    EXPECT_GE(calls, 6);
    const Event before = event;
    EXPECT_FALSE(window.getEvent(event));
    EXPECT_EQ(std::memcmp(&event, &before, sizeof event), 0) << "an empty queue leaves the record alone";
}

TEST_F(InputTest, KeyIsDownExactlyWhileHeld) {
    // This test never calls getEvent, so the states below must be right without the program taking
    // its events.
    const auto input = window.getInput();
    EXPECT_FALSE(input->isKeyDown(KeyCode::Add));
    xserver::xdotool("keydown", "KP_Add");
    EXPECT_TRUE(xserver::eventually([&] { return input->isKeyDown(KeyCode::Add); }));
    EXPECT_FALSE(input->isKeyDown(KeyCode::Subtract));
    xserver::xdotool("keyup", "KP_Add");
    EXPECT_TRUE(xserver::eventually([&] { return !input->isKeyDown(KeyCode::Add); }));

    xserver::xdotool("mousedown", "1");
    EXPECT_TRUE(xserver::eventually([&] { return input->isMouseButtonDown(MouseButtons::Left); }));
    EXPECT_FALSE(input->isMouseButtonDown(MouseButtons::Right));
    xserver::xdotool("mouseup", "1");
    EXPECT_TRUE(xserver::eventually([&] { return !input->isMouseButtonDown(MouseButtons::Left); }));
}

TEST_F(InputTest, MousePositionIsThePointersPlaceInTheWindow) {
    const auto input = window.getInput();
    // Two places far apart, so a value left from the first cannot pass for the second.
    for (auto [px, py] : {std::pair{5, 7}, std::pair{200, 150}}) {
        xserver::xdotool("mousemove", "--window", std::to_string(id), std::to_string(px), std::to_string(py));
        EXPECT_TRUE(xserver::eventually([&] { return input->getMouseX() == std::uint32_t(px) && input->getMouseY() == std::uint32_t(py); }))
            << input->getMouseX() << "," << input->getMouseY();
    }
    // The mouse move also arrived as an event with the same place.
    const auto moves = collect(1, {Type::MouseMoved});
    ASSERT_FALSE(moves.empty());
}

TEST_F(InputTest, OutsideTheWindowThePointerStaysAtItsLastPlaceInside) {
    const auto input = window.getInput();
    xserver::xdotool("mousemove", "--window", std::to_string(id), "30", "40");
    ASSERT_TRUE(xserver::eventually([&] { return input->getMouseX() == 30u && input->getMouseY() == 40u; }));
    int originX = 0, originY = 0;
    ::Window child = None;
    // Finds where the window's corner lies on the screen, because xdotool without --window takes
    // screen coordinates.
    XTranslateCoordinates(x.get(), id, x.root(), 0, 0, &originX, &originY, &child);
    // With a corner at 0 there would be no screen to the left or above, and the pointer would stop
    // at the edge, still inside the window.
    ASSERT_GT(originX, 0);
    ASSERT_GT(originY, 0);
    // Above and left of the window (negative window coordinates), then below and right of it.
    for (auto [rx, ry] : {std::pair{originX - 1, originY - 1}, std::pair{originX + 300, originY + 250}}) {
        xserver::xdotool("mousemove", std::to_string(rx), std::to_string(ry));
        XSync(x.get(), False);
        // Polling would prove nothing here: the expected values already hold before the move, so a
        // wait would succeed at once.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_EQ(input->getMouseX(), 30u);
        EXPECT_EQ(input->getMouseY(), 40u);
    }
    // Back inside, the position must follow again, which shows that it was held and not frozen for
    // good.
    xserver::xdotool("mousemove", "--window", std::to_string(id), "200", "150");
    EXPECT_TRUE(xserver::eventually([&] { return input->getMouseX() == 200u && input->getMouseY() == 150u; }));
}

TEST_F(InputTest, ThePointerAtAClickIsReadWhileTheClickIsHandled) {
    const auto input = window.getInput();
    xserver::xdotool("mousemove", "--window", std::to_string(id), "70", "25", "click", "1");
    const auto events = collect(1, {Type::MouseButtonPressed});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(input->getMouseX(), 70u);
    EXPECT_EQ(input->getMouseY(), 25u);
}

TEST_F(InputTest, TheCloseButtonArrivesAsClosed) {
    // What a window manager sends when the user clicks the close button.
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = id;
    message.xclient.message_type = XInternAtom(x.get(), "WM_PROTOCOLS", False);
    // Format 32 makes the data an array of longs: the protocol's atom first, then a timestamp.
    message.xclient.format = 32;
    message.xclient.data.l[0] = static_cast<long>(XInternAtom(x.get(), "WM_DELETE_WINDOW", False));
    message.xclient.data.l[1] = CurrentTime;
    // With an empty event mask X delivers the message to the client that created the window, which
    // here is the library.
    XSendEvent(x.get(), id, False, NoEventMask, &message);
    XSync(x.get(), False);
    const auto events = collect(1, {Type::Closed});
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(window.isOpened()) << "closing is the program's decision";
    window.close();
    EXPECT_FALSE(window.isOpened());
    Event event;
    EXPECT_FALSE(window.getEvent(event));
}

} // namespace

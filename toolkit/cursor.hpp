#pragma once

namespace toolkit {

// The system mouse pointer over the program's windows. Hides and shows are counted: the pointer
// shows again once every hide has been matched by a show.
struct Cursor {
    static void hide();
    static void show();
    static bool visible();
};

} // namespace toolkit

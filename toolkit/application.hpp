#pragma once

namespace toolkit {

class Form;

struct Application {
    // Shows `mainForm` and handles messages until it is closed.
    static void run(Form& mainForm);
    // Handles the messages waiting now, then returns.
    static void doEvents();
};

} // namespace toolkit

#include "toolkit/detail/guard.hpp"

#include "orvane/runtime/report.hpp"

#include <QMessageBox>
#include <QPushButton>
#include <QString>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace toolkit::detail {
namespace {

std::string messageOf(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

// Quitting skips every shut-down step, as the process must end at once.
[[noreturn]] void quit(std::exception_ptr error) noexcept {
    orvane::reportError(error);
    std::_Exit(1);
}

bool showing = false;

} // namespace

void guarded(const std::function<void()>& body) noexcept {
    try {
        body();
    } catch (...) {
        showError(std::current_exception());
    }
}

void showError(std::exception_ptr error) noexcept {
    if (showing) {
        // The loop runs on under the open dialog; a second error is not lost but not stacked either.
        try {
            const std::string line = "While the error dialog was open: " + orvane::reportLine(error);
            (void)!::write(2, line.data(), line.size());
        } catch (...) {
        }
        return;
    }
    try {
        showing = true;
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"), QString::fromStdString(messageOf(error)));
        QPushButton* resume = box.addButton(QStringLiteral("&Continue"), QMessageBox::AcceptRole);
        QPushButton* stop = box.addButton(QStringLiteral("&Quit"), QMessageBox::RejectRole);
        box.setDefaultButton(resume);
        box.setEscapeButton(resume);
        box.exec();
        showing = false;
        if (box.clickedButton() == stop)
            quit(error);
    } catch (...) {
        quit(error);
    }
}

} // namespace toolkit::detail

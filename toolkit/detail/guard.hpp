#pragma once

#include <exception>
#include <functional>

namespace toolkit::detail {

// Runs toolkit or program code called from Qt's dispatch. An error that escapes it never
// reaches Qt: it shows the error dialog, which resumes the loop or ends the process.
void guarded(const std::function<void()>& body) noexcept;

// The dialog for an error that escaped; returns when the user chose to continue.
void showError(std::exception_ptr error) noexcept;

} // namespace toolkit::detail

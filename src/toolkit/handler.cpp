#include "toolkit/handler.h"

#include "base/errors.h"
#include "toolkit/dialogs.h"
#include "toolkit/form.h"

#include <exception>
#include <string>

namespace {

void ReportError(const std::string& message) noexcept {
    try {
        Form::CloseRunningModalForm();
        ShowError("An unexpected error occurred.", message);
    } catch (...) {
        // Nothing is left to tell the user with; the event loop must go on.
    }
}

} // namespace

void RunGuarded(const std::function<void()>& f) noexcept {
    try {
        f();
    } catch (const AbortError&) {
    } catch (const std::exception& e) {
        ReportError(e.what());
    } catch (...) {
        ReportError("Unknown exception");
    }
}

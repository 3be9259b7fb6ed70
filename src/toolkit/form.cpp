#include "toolkit/form.h"

#include "toolkit/colours.h"
#include "toolkit/handler.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <vector>

namespace {

std::vector<Form*>& ModalStack() {
    static std::vector<Form*> stack;
    return stack;
}

void RemoveFromModalStack(Form* form) {
    auto& stack = ModalStack();
    stack.erase(std::remove(stack.begin(), stack.end(), form), stack.end());
}

} // namespace

Form::Form(const std::string& name) : QWidget(nullptr, Qt::Window) {
    setObjectName(QString::fromStdString(name));
}

Form::~Form() {
    RemoveFromModalStack(this);
    if (loop_ != nullptr) {
        loop_->quit();
    }
}

void Form::SetBounds(int x, int y, int w, int h) {
    if (!sizeable_) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    setGeometry(x, y, w, h);
    FixSizeIfNeeded();
}

void Form::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect frame = geometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void Form::SetSizeable(bool sizeable) {
    sizeable_ = sizeable;
    if (sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    FixSizeIfNeeded();
}

void Form::FixSizeIfNeeded() {
    if (!sizeable_) {
        setFixedSize(size());
    }
}

void Form::SetTitle(const std::string& title) {
    setWindowTitle(QString::fromStdString(title));
}

std::string Form::Title() const {
    return windowTitle().toStdString();
}

void Form::SetBackgroundColour(std::uint32_t rgb) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ColourOf(rgb));
    setPalette(pal);
    setAutoFillBackground(true);
}

void Form::SetResident(bool resident) {
    resident_ = resident;
    setAttribute(Qt::WA_DeleteOnClose, !resident);
}

void Form::Show() {
    FormShow();
    show();
    // The offscreen platform of the tests has no stacking order and warns at every raise.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        raise();
    }
    activateWindow();
}

int Form::ShowModal() {
    QPointer<Form> self(this);
    QEventLoop loop;
    modalResult_ = 0;
    // Qt applies a modality change only when the window is shown again.
    if (isVisible()) {
        hide();
    }
    setWindowModality(Qt::ApplicationModal);
    loop_ = &loop;
    ModalStack().push_back(this);
    auto finish = [&] {
        if (self) {
            loop_ = nullptr;
            RemoveFromModalStack(this);
            if (isVisible()) {
                hide();
            }
            setWindowModality(Qt::NonModal);
        }
    };
    try {
        Show();
    } catch (...) {
        finish();
        throw;
    }
    if (isVisible()) {
        loop.exec(QEventLoop::DialogExec);
    }
    // A form that deletes itself on close may be gone by now.
    const int result = self ? modalResult_ : 0;
    finish();
    return result;
}

void Form::SetModalResult(int result) {
    modalResult_ = result;
    close();
}

void Form::Close() {
    close();
}

Form* Form::RunningModalForm() {
    return ModalStack().empty() ? nullptr : ModalStack().back();
}

void Form::CloseRunningModalForm() {
    if (Form* form = RunningModalForm()) {
        form->close();
    }
}

void Form::closeEvent(QCloseEvent* event) {
    RunGuarded([this] { FormClose(); });
    event->accept();
}

void Form::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (loop_ != nullptr && !event->spontaneous()) {
        loop_->quit();
    }
}

void Form::OnClick(std::function<void()> handler) {
    onClick_ = std::move(handler);
}

void Form::mousePressEvent(QMouseEvent* event) {
    // A widget that ignores the mouse hands the press on to its parent; that is no click on
    // the form's own area.
    pressed_ =
        onClick_ && event->button() == Qt::LeftButton && childAt(event->position().toPoint()) == nullptr;
    QWidget::mousePressEvent(event);
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
    const bool click =
        pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        const std::function<void()> handler = onClick_;
        RunGuarded(handler);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

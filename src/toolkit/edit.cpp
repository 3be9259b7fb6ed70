#include "toolkit/edit.h"

#include <QKeyEvent>

Edit::Edit(QWidget* parent, const std::string& name) : Widget<QLineEdit>(parent) {
    SetName(name);
    SetFontDesc("#Edit1");
    // A number filter may hand back the text unchanged with a change signal; only real
    // changes run the handler.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
        if (now != lastText_) {
            lastText_ = now;
            RunHandler(onChange_);
        }
    });
}

void Edit::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
}

std::string Edit::Text() const {
    return text().toStdString();
}

void Edit::SetTakesFocus(bool takesFocus) {
    setFocusPolicy(takesFocus ? Qt::StrongFocus : Qt::NoFocus);
}

void Edit::OnChange(std::function<void()> handler) {
    onChange_ = std::move(handler);
}

void Edit::OnKeyPress(std::function<void(int, bool&)> handler) {
    onKeyPress_ = std::move(handler);
}

void Edit::keyPressEvent(QKeyEvent* event) {
    if (RunKeyHandler(this, onKeyPress_, event)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

#pragma once

#include "toolkit/widget.h"

#include <QLineEdit>
#include <functional>
#include <string>

// A one-line edit. OnChange runs at every change of the text, by the user or by SetText.
class Edit : public Widget<QLineEdit> {
public:
    explicit Edit(QWidget* parent, const std::string& name = {});

    void SetText(const std::string& text);
    std::string Text() const;
    // An edit that does not take the keyboard focus, neither by click nor by Tab.
    void SetTakesFocus(bool takesFocus);
    void OnChange(std::function<void()> handler);
    // Runs first for every key (key codes of keys.h); setting consumed drops the key.
    void OnKeyPress(std::function<void(int key, bool& consumed)> handler);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString lastText_;
    std::function<void()> onChange_;
    std::function<void(int, bool&)> onKeyPress_;
};

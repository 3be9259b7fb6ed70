#include "toolkit/button.h"

#include "toolkit/fonts.h"
#include "toolkit/images.h"

Button::Button(QWidget* parent, const std::string& name) : Widget<QPushButton>(parent) {
    SetName(name);
    setFont(FontFromDescriptor("#Label1"));
    setAutoDefault(false);
}

void Button::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
}

std::string Button::Text() const {
    return text().toStdString();
}

void Button::SetImageName(const std::string& name) {
    imageName_ = name;
    const QPixmap image = NamedImage(name);
    setIcon(QIcon(image));
    if (!image.isNull()) {
        setIconSize(image.size());
    }
}

void Button::OnClick(std::function<void()> handler) {
    disconnect(this, &QPushButton::clicked, nullptr, nullptr);
    if (handler) {
        connect(this, &QPushButton::clicked, this, [h = std::move(handler)] { RunHandler(h); });
    }
}

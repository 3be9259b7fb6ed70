#include "toolkit/button.h"

#include "toolkit/images.h"

#include <QStyleOptionButton>
#include <QStylePainter>

Button::Button(QWidget* parent, const std::string& name) : Widget<QPushButton>(parent) {
    SetName(name);
    SetFontDesc("#Label1");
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

void Button::SetImageMargin(int margin) {
    imageMargin_ = margin;
    update();
}

void Button::paintEvent(QPaintEvent* event) {
    if (imageMargin_ < 0 || icon().isNull() || !text().isEmpty()) {
        QPushButton::paintEvent(event);
        return;
    }
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
    const QSize size = iconSize();
    const QPixmap image =
        icon().pixmap(size, devicePixelRatio(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawPixmap(frame + imageMargin_, (height() - size.height()) / 2, image);
}

void Button::OnClick(std::function<void()> handler) {
    disconnect(this, &QPushButton::clicked, nullptr, nullptr);
    if (handler) {
        connect(this, &QPushButton::clicked, this, [h = std::move(handler)] { RunHandler(h); });
    }
}

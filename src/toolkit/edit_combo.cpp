#include "toolkit/edit_combo.h"

#include "base/errors.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

EditCombo::EditCombo(QWidget* parent, const std::string& name) : Widget<QComboBox>(parent) {
    SetName(name);
    SetFontDesc("#Edit1");
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    SetAutoCompletion(true);
    lineEdit()->installEventFilter(this);
    connect(this, &QComboBox::editTextChanged, this, [this](const QString& now) {
        if (!filling_ && now != lastText_) {
            lastText_ = now;
            RunHandler(onChange_);
        }
    });
}

void EditCombo::SetBounds(int x, int y, int w, int h) {
    setGeometry(x, y, w, h == DefaultHeight ? minimumSizeHint().height() : h);
}

void EditCombo::SetItems(const std::vector<std::string>& items) {
    const QString text = currentText();
    filling_ = true;
    clear();
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(items.size()));
    for (const std::string& item : items) {
        texts.append(QString::fromStdString(item));
    }
    addItems(texts);
    // Qt makes the first item current, and shows it, when a list that had none is filled.
    setCurrentIndex(-1);
    setEditText(text);
    filling_ = false;
}

std::vector<std::string> EditCombo::Items() const {
    std::vector<std::string> items;
    items.reserve(static_cast<std::size_t>(count()));
    for (int i = 0; i < count(); ++i) {
        items.push_back(itemText(i).toStdString());
    }
    return items;
}

std::string EditCombo::Item(int index) const {
    if (index < 0 || index >= count()) {
        throw ListIndexError(index);
    }
    return itemText(index).toStdString();
}

void EditCombo::SetText(const std::string& text) {
    setEditText(QString::fromStdString(text));
}

std::string EditCombo::Text() const {
    return currentText().toStdString();
}

void EditCombo::SetAutoCompletion(bool on) {
    if (!on) {
        setCompleter(nullptr);
        return;
    }
    // An editable combo already has a completer of Qt's on its own list: set that one up instead
    // of building another, which costs as much as the rest of the combo.
    QCompleter* completer = this->completer();
    if (completer == nullptr) {
        completer = new QCompleter(model(), this);
        setCompleter(completer);
    }
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseSensitive);
}

bool EditCombo::AutoCompletion() const {
    return completer() != nullptr;
}

void EditCombo::OnChange(std::function<void()> handler) {
    onChange_ = std::move(handler);
}

void EditCombo::OnKeyPress(std::function<void(int, bool&)> handler) {
    onKeyPress_ = std::move(handler);
}

void EditCombo::keyPressEvent(QKeyEvent* event) {
    if (RunKeyHandler(this, onKeyPress_, event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool EditCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        QCoreApplication::sendEvent(this, event);
        // Accepted, or Qt would hand the key the line edit ignored to its parent, the combo, again.
        event->accept();
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}

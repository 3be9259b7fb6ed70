#pragma once

#include "toolkit/widget.h"

#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

// An editable text with a drop-down list of items. As the user types, the text completes from
// the first item that starts with what was typed (same case), the added part selected, so the
// next key replaces it. A text typed that is not an item is never added to the items.
class EditCombo : public Widget<QComboBox> {
public:
    explicit EditCombo(QWidget* parent, const std::string& name = {});

    // DefaultHeight is the least height the style gives a combo of its font.
    void SetBounds(int x, int y, int w, int h) override;
    using Widget<QComboBox>::SetBounds;

    // Replaces the items; the text stays as it was.
    void SetItems(const std::vector<std::string>& items);
    std::vector<std::string> Items() const;
    int ItemCount() const { return count(); }
    // Throws ListIndexError for an index the list does not have.
    std::string Item(int index) const;
    void SetText(const std::string& text);
    std::string Text() const;
    // On at first.
    void SetAutoCompletion(bool on);
    bool AutoCompletion() const;

    // Runs at every change of the text, by the user, by a choice in the list or by SetText.
    void OnChange(std::function<void()> handler);
    // Runs first for every key typed into the text (key codes of keys.h), before any completion;
    // setting consumed drops the key.
    void OnKeyPress(std::function<void(int key, bool& consumed)> handler);

protected:
    // Every key takes one way to the handler: the combo has the keyboard focus and hands each
    // key to its line edit directly, which no event filter sees; a key sent to the line edit
    // itself is turned to the combo first.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString lastText_;
    bool filling_ = false;
    std::function<void()> onChange_;
    std::function<void(int, bool&)> onKeyPress_;
};

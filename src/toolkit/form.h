#pragma once

#include "toolkit/bounds.h"

#include <QWidget>
#include <cstdint>
#include <functional>
#include <string>

class QEventLoop;

// A parentless top-level window with explicit pixel geometry. Subclasses build their widgets in
// their constructor and override FormShow, which Show() runs at every showing.
class Form : public QWidget {
public:
    // name becomes the objectName ("F_Calcul"), by which tests find the window.
    explicit Form(const std::string& name);
    ~Form() override;

    void SetBounds(int x, int y, int w, int h);
    void SetBounds(const Bounds& b) { SetBounds(b.x, b.y, b.w, b.h); }
    // Moves the window to the centre of the primary screen, keeping its size.
    void CentreOnScreen();
    // A form that is not sizeable keeps the size of its bounds, including later SetBounds.
    void SetSizeable(bool sizeable);
    bool Sizeable() const { return sizeable_; }
    void SetTitle(const std::string& title);
    std::string Title() const;
    void SetBackgroundColour(std::uint32_t rgb);
    // Closing a resident form only hides it (the default). A form that is not resident
    // deletes itself once closed: hold it in a QPointer.
    void SetResident(bool resident);
    bool Resident() const { return resident_; }

    // Runs FormShow, also when the window is already visible (Qt's showEvent does not), then
    // shows, raises and activates the window. An exception from FormShow reaches the caller
    // and the window stays as it was.
    void Show();
    // Shows the form application-modal and returns when it closes or hides, with the modal
    // result (0 unless SetModalResult closed it).
    int ShowModal();
    // Sets the result ShowModal returns and closes the form.
    void SetModalResult(int result);
    int ModalResult() const { return modalResult_; }
    bool RunningModal() const { return loop_ != nullptr; }
    void Close();
    // Runs on a left click released over the form's own area, not over one of its widgets.
    void OnClick(std::function<void()> handler);

    // Sets the texts that a language switch re-applies, from the text store. A window's
    // constructor builds its widgets, sets the texts that keep the language of construction, then
    // calls LoadTexts itself: called from Form's constructor it would not reach the override.
    virtual void LoadTexts() {}

    // The innermost form whose ShowModal is running, or nullptr.
    static Form* RunningModalForm();
    // Closes the innermost running modal form, if any.
    static void CloseRunningModalForm();

protected:
    // The show handler; runs before the window appears on every Show()/ShowModal().
    virtual void FormShow() {}
    // Runs when the window is about to close (close box, Close(), SetModalResult).
    virtual void FormClose() {}

    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void FixSizeIfNeeded();

    bool sizeable_ = true;
    bool resident_ = true;
    int modalResult_ = 0;
    QEventLoop* loop_ = nullptr;
    bool pressed_ = false;
    std::function<void()> onClick_;
};

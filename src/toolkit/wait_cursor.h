#pragma once

// The wait cursor over every window of the program, from construction until Restore or the
// end of the scope, so that an exception that leaves the scope restores it too. For work that
// holds the event loop up long enough for a user to wonder (a report of many records).
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

    // Gives the cursor back before the scope ends, e.g. before a window that waits for the user.
    void Restore();

private:
    bool shown_ = true;
};

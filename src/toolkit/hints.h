#pragma once

// The application-wide hints switch: while off, no widget shows its tool tip. Needs the
// QApplication; the first call installs an application event filter.
void SetHintsEnabled(bool enabled);
bool HintsShown();

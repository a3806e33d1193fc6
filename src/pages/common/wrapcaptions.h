// Check boxes and option buttons whose caption breaks into lines within the
// control's width, as the platform's do; Qt draws them on one line and cuts
// what does not fit.
#pragma once

class QWidget;

// Every check box and option button under `window` wraps its caption.
void wrapButtonCaptions(QWidget *window);

#pragma once

#include <QFrame>

#include "platform/base/Event.h"
#include "platform/base/Surface.h"

namespace platform {

// A container that tells of its resizing and of the mouse on its own surface, with positions in twips.
// A handler's failure goes no further.
class Panel : public QFrame {
public:
    explicit Panel(QWidget* parent = nullptr) : QFrame(parent) {}

    void ShowBorder();

    Event<> Resized;
    Event<Point> MouseDown; // also the second press of a double click
    Event<Point> MouseMove; // while a button is held; always with mouse tracking on
    Event<Point> MouseUp;

protected:
    bool event(QEvent* event) override;
};

} // namespace platform

#include "platform/qt/Panel.h"

#include <QMouseEvent>

#include "platform/base/Error.h"
#include "platform/qt/Twips.h"

namespace platform {

void Panel::ShowBorder() {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

bool Panel::event(QEvent* event) {
    // Mouse events end here, so that a press on a panel never counts as one on the panel around it.
    const auto raise = [&](const Event<Point>& mouseEvent) {
        const QPointF at = static_cast<QMouseEvent*>(event)->position() - contentsRect().topLeft();
        CarryOn([&] { mouseEvent({ToTwips(at.x()), ToTwips(at.y())}); });
        event->accept();
        return true;
    };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return raise(MouseDown);
    case QEvent::MouseMove:
        return raise(MouseMove);
    case QEvent::MouseButtonRelease:
        return raise(MouseUp);
    case QEvent::Resize:
        CarryOn(Resized);
        break;
    default:
        break;
    }
    return QFrame::event(event);
}

} // namespace platform

#include "kit/window/Placement.h"

#include <algorithm>
#include <array>

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "platform/base/Numbers.h"
#include "platform/qt/Twips.h"

namespace kit {

using namespace platform;

namespace {

constexpr std::string_view StateKey = "WindowState";
constexpr std::array<std::string_view, 4> PlaceKeys{"Left", "Top", "Width", "Height"};

// The stored size includes the window's frame, whose thickness is known only once the window is on the
// screen. Without this the window would grow by its frame at every start.
class FrameAllowance : public QObject {
public:
    FrameAllowance(QWidget* window, QSize outer) : QObject(window), mWindow(window), mOuter(outer) {
        window->installEventFilter(this);
    }

protected:
    // A window that its controls cover whole is never painted itself, but it is exposed.
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        QWindow* handle = mWindow->windowHandle();
        if (event->type() == QEvent::Show && handle)
            handle->installEventFilter(this);
        const bool onScreen = event->type() == QEvent::Paint ||
                              (event->type() == QEvent::Expose && handle && handle->isExposed());
        if (onScreen && mWindow->windowState() == Qt::WindowNoState) {
            mWindow->removeEventFilter(this);
            if (handle)
                handle->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { mWindow->resize(mOuter.shrunkBy(mWindow->windowHandle()->frameMargins())); },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* mWindow;
    QSize mOuter;
};

// The title bar must be within reach, or the user could not fetch the window; and a place stored at another
// screen scaling must not leave the command bar below the screen.
QRect KeptOnScreen(QRect place) {
    constexpr QSize Smallest(120, 40);
    const QRect titleBar(place.topLeft(),
                         QSize(std::max(place.width(), Smallest.width()), Smallest.height() / 2));
    const auto shows = [&](const QScreen* screen) {
        return (screen->availableGeometry() & titleBar).width() >= Smallest.width() / 2;
    };
    const QList<QScreen*> screens = QGuiApplication::screens();
    const auto showing = std::ranges::find_if(screens, shows);
    const QScreen* screen = showing == screens.end() ? QGuiApplication::primaryScreen() : *showing;
    const QRect room = screen->availableGeometry();
    if (showing == screens.end())
        place.moveTopLeft(room.topLeft());
    place.setSize(place.size().boundedTo(room.size()).expandedTo(Smallest));
    place.moveBottom(std::min(place.bottom(), room.bottom()));
    place.moveRight(std::min(place.right(), room.right()));
    place.moveTop(std::max(place.top(), room.top()));
    place.moveLeft(std::max(place.left(), room.left()));
    return place;
}

} // namespace

void RestorePlacement(QWidget* window, const Settings& settings, WindowState defaultState,
                      BadValue badValue) {
    bool ended = false;
    const auto read = [&](std::string_view key) -> std::optional<double> {
        const std::optional<std::string> text = settings.Read(key);
        if (!text || ended)
            return std::nullopt;
        const std::optional<double> number = ParseNumber(*text);
        ended = !number && badValue == BadValue::EndsRestore;
        return number;
    };
    const auto readLength = [&](std::string_view key) {
        const std::optional<double> length = read(key);
        return length && *length > 0 ? length : std::nullopt;
    };

    const double state = read(StateKey).value_or(static_cast<double>(defaultState));
    const bool maximized = TryRound<std::int16_t>(state) == static_cast<int>(WindowState::Maximized);
    // A maximised window refuses a position, which counts as a bad value.
    ended |= maximized && badValue == BadValue::EndsRestore;

    const std::optional<double> left = read(PlaceKeys[0]);
    const std::optional<double> top = read(PlaceKeys[1]);
    const std::optional<double> width = readLength(PlaceKeys[2]);
    const std::optional<double> height = readLength(PlaceKeys[3]);
    const auto pixels = [](std::optional<double> twips, int current) {
        return twips ? ToPixels(*twips) : current;
    };
    const QRect place = KeptOnScreen({pixels(left, window->x()), pixels(top, window->y()),
                                      pixels(width, window->width()), pixels(height, window->height())});
    if (left || top)
        window->move(place.topLeft());
    if (width || height || place.size() != window->size())
        window->resize(place.size());
    if (width && height)
        new FrameAllowance(window, place.size());
    if (maximized)
        window->setWindowState(Qt::WindowMaximized);
}

void SavePlacement(const QWidget* window, const Settings& settings) {
    if (window->isMinimized())
        return;
    if (!window->isMaximized()) {
        const QRect outer = window->frameGeometry();
        const std::array pixels{outer.x(), outer.y(), outer.width(), outer.height()};
        for (size_t i = 0; i < pixels.size(); ++i)
            settings.Write(PlaceKeys[i], NumberText(ToTwips(pixels[i])));
    }
    const WindowState state = window->isMaximized() ? WindowState::Maximized : WindowState::Normal;
    settings.Write(StateKey, std::to_string(static_cast<int>(state)));
}

} // namespace kit

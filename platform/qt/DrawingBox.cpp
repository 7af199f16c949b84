#include "platform/qt/DrawingBox.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

#include <QBuffer>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>

#include "platform/base/Error.h"
#include "platform/qt/Controls.h"
#include "platform/qt/Encoding.h"
#include "platform/qt/Raster.h"
#include "platform/qt/Twips.h"

namespace platform {
namespace {

// Beyond this many pixels a painter's fixed point goes wrong; nothing on a screen comes near it.
constexpr double PainterLimit = 1e6;

// Ends closer than this count as level or upright.
constexpr double Straightness = 1.0 / 64;

bool IsFinite(QPointF point) {
    return std::isfinite(point.x()) && std::isfinite(point.y());
}

// The nearest place at which a level line `width` pixels wide covers whole rows.
double OnGrid(double pixels, double width) {
    return std::floor(pixels - width / 2 + 0.5) + width / 2;
}

// Cuts the line to the part that lies in the area (Liang and Barsky); false when none does.
bool ClipLine(QPointF& from, QPointF& to, const QRectF& area) {
    const QPointF delta = to - from;
    double enter = 0;
    double leave = 1;
    const auto within = [&](double towards, double room) {
        if (towards == 0)
            return room >= 0;
        const double share = room / towards;
        if (towards < 0)
            enter = std::max(enter, share);
        else
            leave = std::min(leave, share);
        return enter <= leave;
    };
    if (!within(-delta.x(), from.x() - area.left()) || !within(delta.x(), area.right() - from.x()) ||
        !within(-delta.y(), from.y() - area.top()) || !within(delta.y(), area.bottom() - from.y()))
        return false;
    const QPointF start = from;
    if (leave < 1)
        to = start + delta * leave;
    if (enter > 0)
        from = start + delta * enter;
    return true;
}

} // namespace

void DrawingBox::SetScale(const Scale& scale) {
    mScale = scale;
    DropImage();
}

void DrawingBox::Clear() {
    mShapes.clear();
    DropImage();
}

void DrawingBox::Line(Point from, Point to, Color color) {
    Add({Form::Line, color, from, to});
}

void DrawingBox::Ellipse(Point centre, double radius, double aspect, Color color, Fill fill) {
    Add({fill == Fill::Solid ? Form::Solid : Form::Outline, color, centre, {radius, aspect}});
}

void DrawingBox::Text(Point topLeft, std::string_view text, Color color) {
    Add({Form::Text, color, topLeft, {}, ToQString(text)});
}

void DrawingBox::Refresh() {
    repaint();
}

std::string DrawingBox::BitmapFile() {
    QBuffer file;
    if (!Image().save(&file, "BMP"))
        throw Error::System(EINVAL);
    return file.data().toStdString();
}

void DrawingBox::CopyToClipboard() {
    QGuiApplication::clipboard()->setImage(Image());
}

Point DrawingBox::ToUnits(Point twips) const {
    const Point factor = PixelsPerUnit();
    return {mScale.TopLeft.X + twips.X / ToTwips(factor.X), mScale.TopLeft.Y + twips.Y / ToTwips(factor.Y)};
}

const QImage& DrawingBox::Image() {
    const QSize deviceSize = contentsRect().size() * devicePixelRatioF();
    if (mImage.size() != deviceSize) {
        mImage = QImage(deviceSize, QImage::Format_RGB32);
        mImage.setDevicePixelRatio(devicePixelRatioF());
        mImage.fill(palette().color(QPalette::Window));
        mPainted = 0;
    }
    if (mPainted < mShapes.size() && !mImage.isNull()) {
        QPainter painter(&mImage);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setFont(font());
        const Point factor = PixelsPerUnit();
        for (size_t i = mPainted; i < mShapes.size(); ++i)
            Paint(painter, mShapes[i], factor);
    }
    mPainted = mShapes.size();
    return mImage;
}

void DrawingBox::paintEvent(QPaintEvent* event) {
    QPainter(this).drawImage(contentsRect().topLeft(), Image());
    Panel::paintEvent(event);
}

void DrawingBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        DropImage();
    Panel::changeEvent(event);
}

Point DrawingBox::PixelsPerUnit() const {
    if (!mScale.Span)
        return {1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel};
    return {contentsRect().width() / mScale.Span->X, contentsRect().height() / mScale.Span->Y};
}

void DrawingBox::Add(Shape shape) {
    if (mPainted == mShapes.size())
        update();
    mShapes.push_back(std::move(shape));
}

// Shapes are placed in the image's own pixels, on a grid that puts a level or upright line through the
// scale's origin on whole pixels, and are cut to the image whatever their coordinates.
void DrawingBox::Paint(QPainter& painter, const Shape& shape, Point pixelsPerUnit) {
    const double scaling = mImage.devicePixelRatio();
    const double width = std::max(1.0, std::round(scaling));
    const QPointF perUnit(pixelsPerUnit.X * scaling, pixelsPerUnit.Y * scaling);
    const QPointF origin(OnGrid(-mScale.TopLeft.X * perUnit.x(), width),
                         OnGrid(-mScale.TopLeft.Y * perUnit.y(), width));
    const auto toPixels = [&](Point units) {
        return QPointF(origin.x() + units.X * perUnit.x(), origin.y() + units.Y * perUnit.y());
    };
    const QPointF at = toPixels(shape.At);
    if (!IsFinite(at))
        return;
    const QRectF image(QPointF(), QSizeF(mImage.size()));
    const QColor ink = ToQColor(shape.Ink);

    if (shape.Kind == Form::Text) {
        painter.setPen(ink);
        const QFontMetricsF metrics(painter.font());
        const QRectF place(at / scaling, QSizeF(metrics.horizontalAdvance(shape.Label), metrics.height()));
        if (place.intersects(QRectF(image.topLeft(), image.size() / scaling)))
            painter.drawText(place.topLeft() + QPointF(0, metrics.ascent()), shape.Label);
    } else if (shape.Kind == Form::Line) {
        QPointF from = at;
        QPointF to = toPixels(shape.Extent);
        if (!IsFinite(to))
            return;
        if (std::abs(to.y() - from.y()) < Straightness)
            from.ry() = to.ry() = OnGrid((from.y() + to.y()) / 2, width);
        if (std::abs(to.x() - from.x()) < Straightness)
            from.rx() = to.rx() = OnGrid((from.x() + to.x()) / 2, width);
        if (ClipLine(from, to, image.adjusted(-2 * width, -2 * width, 2 * width, 2 * width)))
            StrokeLine(mImage, from, to, width, ink.rgb());
    } else {
        const double radius = shape.Extent.X * perUnit.x();
        const QPointF radii(radius, radius * shape.Extent.Y);
        if (!IsFinite(radii) || radii.x() < 0 || radii.y() < 0)
            return;
        const QPointF reach = radii + QPointF(2 * width, 2 * width);
        if (!QRectF(at - reach, at + reach).intersects(image))
            return;
        if (shape.Kind == Form::Solid) {
            // Filling out to the outline's edge looks the same as drawing the outline too, and is faster.
            FillEllipse(mImage, at, radii + QPointF(width, width) / 2, ink.rgb());
        } else if (std::max({radii.x(), radii.y(), std::abs(at.x()), std::abs(at.y())}) < PainterLimit) {
            painter.setPen(QPen(ink, width / scaling));
            painter.drawEllipse(at / scaling, radii.x() / scaling, radii.y() / scaling);
        } else {
            StrokeEllipse(mImage, at, radii, width, ink.rgb());
        }
    }
}

void DrawingBox::DropImage() {
    mImage = {};
    mPainted = 0;
    update();
}

} // namespace platform

#include "platform/qt/DrawingBox.h"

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

// The rasterizer works in fixed point and goes wrong far outside any screen.
bool IsDrawable(QPointF pixels) {
    constexpr double Limit = 1e6;
    return std::abs(pixels.x()) < Limit && std::abs(pixels.y()) < Limit;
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

void DrawingBox::Paint(QPainter& painter, const Shape& shape, Point pixelsPerUnit) {
    // Half a pixel puts a whole coordinate on a pixel's centre, which keeps level and upright lines crisp.
    const auto toPixels = [&](Point units) {
        return QPointF((units.X - mScale.TopLeft.X) * pixelsPerUnit.X + 0.5,
                       (units.Y - mScale.TopLeft.Y) * pixelsPerUnit.Y + 0.5);
    };
    const QPointF at = toPixels(shape.At);
    if (!IsDrawable(at))
        return;
    const QColor ink = ToQColor(shape.Ink);
    const double scaling = mImage.devicePixelRatio();

    if (shape.Kind == Form::Text) {
        painter.setPen(ink);
        painter.drawText(at + QPointF(0, painter.fontMetrics().ascent()), shape.Label);
    } else if (shape.Kind == Form::Line) {
        if (const QPointF end = toPixels(shape.Extent); IsDrawable(end))
            StrokeLine(mImage, at * scaling, end * scaling, scaling, ink.rgb());
    } else {
        const double radius = shape.Extent.X * pixelsPerUnit.X;
        const QPointF radii(radius, radius * shape.Extent.Y);
        if (radii.x() < 0 || radii.y() < 0 || !IsDrawable(radii))
            return;
        if (shape.Kind == Form::Solid) {
            // Filling out to the outline's edge looks the same as drawing the outline too, and is faster.
            FillEllipse(mImage, at * scaling, (radii + QPointF(0.5, 0.5)) * scaling, ink.rgb());
        } else {
            painter.setPen(ink);
            painter.drawEllipse(at, radii.x(), radii.y());
        }
    }
}

void DrawingBox::DropImage() {
    mImage = {};
    mPainted = 0;
    update();
}

} // namespace platform

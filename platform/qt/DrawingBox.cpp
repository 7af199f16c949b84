/*
 * Records shapes in drawing units and paints them only when their image is asked for, by a paint
 * event, BitmapFile or CopyToClipboard. Line, Ellipse and Text go through Add into mShapes;
 * Image() then paints what lies beyond mPainted and moves that mark on. It goes from the last
 * shape back, on a separate layer, so that Paint can skip what later shapes already cover. A new
 * scale, palette or font drops the image, and the kept shapes are painted afresh.
 */
#include "platform/qt/DrawingBox.h"

#include <algorithm>
#include <array>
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
#include "platform/qt/Layer.h"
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
    // At width 1, 10.3 becomes 10.5 and fills row 10; at width 2 it becomes 10 and fills rows 9
    // and 10.
    return std::floor(pixels - width / 2 + 0.5) + width / 2;
}

} // namespace

// Shapes are placed in the image's own pixels, on a grid that puts a level or upright line through the
// scale's origin on whole pixels, whatever their coordinates.
struct DrawingBox::Grid {
    Grid(const QImage& image, const Scale& scale, Point pixelsPerUnit, const QFont& font)
        : Scaling(image.devicePixelRatio()),
          Width(std::max(1.0, std::round(Scaling))),
          PerUnit(pixelsPerUnit.X * Scaling, pixelsPerUnit.Y * Scaling),
          Origin(OnGrid(-scale.TopLeft.X * PerUnit.x(), Width),
                 OnGrid(-scale.TopLeft.Y * PerUnit.y(), Width)),
          Metrics(font) {
        // Measured once for each grid, in the painter's units; MostWidth multiplies by Scaling to
        // get image pixels.
        for (size_t letter = 0; letter < Advances.size(); ++letter)
            Advances[letter] = Metrics.horizontalAdvance(QChar(static_cast<char16_t>(letter)));
    }

    QPointF ToPixels(Point units) const {
        return {Origin.x() + units.X * PerUnit.x(), Origin.y() + units.Y * PerUnit.y()};
    }

    // Members are initialised in this order, and Width, PerUnit and Origin are computed from those
    // above them, so the order must stay.
    double Scaling;
    // A scaling of 1.25 gives 1, one of 1.5 gives 2.
    double Width; // of a line, in whole pixels
    QPointF PerUnit;
    QPointF Origin;
    QFontMetricsF Metrics;
    std::array<double, 128> Advances{}; // of each plain letter

    // At least the width of the text in pixels, for less than it takes to lay it out.
    double MostWidth(std::string_view text) const {
        constexpr double Kerning = 2;
        double width = Kerning;
        for (const char letter : text) {
            const auto code = static_cast<unsigned char>(letter);
            // A byte from 0x80 up counts as the font's widest letter, so a UTF-8 sequence counts
            // two to four times: too wide rather than too narrow.
            width += code < Advances.size() ? Advances[code] : Metrics.maxWidth();
        }
        return width * Scaling;
    }
};

void DrawingBox::SetScale(const Scale& scale) {
    // The shapes keep their units, so those already drawn move and stretch with the new scale.
    mScale = scale;
    DropImage();
}

void DrawingBox::Clear() {
    mShapes.Clear();
    DropImage();
}

void DrawingBox::Line(Point from, Point to, Color color) {
    // The last point is the line's other end here, but radius and aspect for an ellipse; Paint
    // reads it according to the kind.
    Add({Shapes::Kind::Line, color, from, to, {}});
}

void DrawingBox::Ellipse(Point centre, double radius, double aspect, Color color, Fill fill) {
    using enum Shapes::Kind;
    if (fill == Fill::Solid && aspect == 1)
        Add({Disc, color, centre, {radius, 1}, {}});
    else
        Add({fill == Fill::Solid ? Solid : Outline, color, centre, {radius, aspect}, {}});
}

void DrawingBox::Text(Point topLeft, std::string_view text, Color color) {
    Add({Shapes::Kind::Text, color, topLeft, {}, text});
}

void DrawingBox::Refresh() {
    repaint();
}

std::string DrawingBox::BitmapFile() {
    QBuffer file;
    // Without an area the image is null, and saving it fails.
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
    // In device pixels, as the size of a QImage is. A dropped image has size 0, so the one
    // comparison finds that case as well as a resized box.
    const QSize deviceSize = contentsRect().size() * devicePixelRatioF();
    if (mImage.size() != deviceSize) {
        mImage = QImage(deviceSize, QImage::Format_RGB32);
        mImage.setDevicePixelRatio(devicePixelRatioF());
        mImage.fill(palette().color(QPalette::Window));
        mPainted = {};
    }
    // While the box has no area the shapes stay unpainted, and are painted once it has one.
    if (mPainted != mShapes.End() && !mImage.isNull()) {
        // The new shapes go under each other from the last on, and then all over what the image shows.
        Layer layer(mImage.size());
        // The painter thus works in units of Scaling image pixels, which is why Paint divides what
        // it hands to it. The layer's own methods get image pixels.
        layer.Image().setDevicePixelRatio(mImage.devicePixelRatio());
        {
            // This scope ends the painter before the layer's image is drawn below.
            QPainter painter(&layer.Image());
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
            painter.setFont(font());
            const Grid grid(mImage, mScale, PixelsPerUnit(), painter.font());
            mPainted = mShapes.ForEachFromLast(
                mPainted, [&](const Shapes::Shape& shape) { Paint(painter, layer, grid, shape); });
        }
        QPainter(&mImage).drawImage(QPointF(), layer.Image());
    }
    return mImage;
}

void DrawingBox::paintEvent(QPaintEvent* event) {
    // The drawing goes first, so that what Panel paints lies over it.
    QPainter(this).drawImage(contentsRect().topLeft(), Image());
    Panel::paintEvent(event);
}

void DrawingBox::changeEvent(QEvent* event) {
    // The image holds the background colour and the texts as painted, so it is stale after either
    // change.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        DropImage();
    Panel::changeEvent(event);
}

Point DrawingBox::PixelsPerUnit() const {
    if (!mScale.Span)
        return {1.0 / TwipsPerPixel, 1.0 / TwipsPerPixel};
    // A box 400 pixels wide with a span of 200 has 2 pixels to the unit.
    return {contentsRect().width() / mScale.Span->X, contentsRect().height() / mScale.Span->Y};
}

void DrawingBox::Add(const Shapes::Shape& shape) {
    // Asks for a paint only at the first shape since the last one. The test must come before the
    // shape is added, which moves the end.
    if (mPainted == mShapes.End())
        update();
    mShapes.Add(shape);
}

void DrawingBox::Paint(QPainter& painter, Layer& layer, const Grid& grid, const Shapes::Shape& shape) {
    using enum Shapes::Kind;
    const QPointF at = grid.ToPixels(shape.At);
    // A span of 0 makes the pixels per unit infinite; such places are left out.
    if (!IsFinite(at))
        return;
    const double width = grid.Width;
    const QRgb ink = qRgb(static_cast<int>(shape.Ink & 0xFF), static_cast<int>(shape.Ink >> 8 & 0xFF),
                          static_cast<int>(shape.Ink >> 16 & 0xFF));

    if (shape.Form == Text) {
        // The estimate spares laying out a text that is hidden anyway.
        const QSizeF room(grid.MostWidth(shape.Label), grid.Metrics.height() * grid.Scaling);
        if (!layer.IsCovered(QRectF(at, room))) {
            painter.setPen(QColor(ink));
            QRectF drawn;
            painter.drawText(QRectF(at / grid.Scaling, room / grid.Scaling),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
                             ToQString(shape.Label), &drawn);
            // The text went in through the painter, past the layer's own methods, so the layer is
            // told which area changed, in image pixels.
            layer.Recount(QRectF(drawn.topLeft() * grid.Scaling, drawn.size() * grid.Scaling));
        }
    } else if (shape.Form == Line) {
        QPointF from = at;
        QPointF to = grid.ToPixels(shape.Extent);
        if (!IsFinite(to))
            return;
        // Heights 20.30 and 20.31 both become 20.5 at width 1, which gives a crisp row instead of
        // two blurred ones. Both ends must get the same value.
        if (std::abs(to.y() - from.y()) < Straightness)
            from.ry() = to.ry() = OnGrid((from.y() + to.y()) / 2, width);
        if (std::abs(to.x() - from.x()) < Straightness)
            from.rx() = to.rx() = OnGrid((from.x() + to.x()) / 2, width);
        // The margin is a whole width though the stroke reaches out by half of one, so a line that
        // still shows is not taken for covered.
        const QRectF area(QPointF(std::min(from.x(), to.x()) - width, std::min(from.y(), to.y()) - width),
                          QPointF(std::max(from.x(), to.x()) + width, std::max(from.y(), to.y()) + width));
        if (!layer.IsCovered(area))
            layer.StrokeLine(from, to, width, ink);
    } else {
        // Both radii come from the horizontal scale, so aspect 1 is round even where the units
        // differ. Radius 10 at 2 pixels per unit and aspect 0.5 gives 20 by 10.
        const double radius = shape.Extent.X * grid.PerUnit.x();
        const QPointF radii(radius, radius * shape.Extent.Y);
        // A radius of 0 passes, and when filled shows as a dot one line wide.
        if (!IsFinite(radii) || radii.x() < 0 || radii.y() < 0)
            return;
        const QPointF reach = radii + QPointF(width, width);
        if (layer.IsCovered(QRectF(at - reach, at + reach)))
            return;
        if (shape.Form != Outline) {
            // Filling out to the outline's edge looks the same as drawing the outline too, and is faster.
            layer.FillEllipse(at, radii + QPointF(width, width) / 2, ink);
        } else if (std::max({radii.x(), radii.y(), std::abs(at.x()), std::abs(at.y())}) < PainterLimit) {
            painter.setPen(QPen(QColor(ink), width / grid.Scaling));
            painter.drawEllipse(at / grid.Scaling, radii.x() / grid.Scaling, radii.y() / grid.Scaling);
        } else {
            // Too large for the painter, so the layer draws it from the undivided pixels.
            layer.StrokeEllipse(at, radii, width, ink);
        }
    }
}

void DrawingBox::DropImage() {
    mImage = {};
    mPainted = {};
    // Only asks for a paint, so several changes in a row cost a single repainting.
    update();
}

} // namespace platform

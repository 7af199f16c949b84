#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

#include <QKeyEvent>
#include <QPainter>

#include "bench/support/Bench.h"
#include "events/window/frmEventZolvance.h"
#include "platform/base/Text.h"
#include "platform/qt/Layer.h"

namespace events {
namespace {

using namespace platform;
using bench::Require;
using bench::Seconds;
using Clock = std::chrono::steady_clock;

constexpr int LinksPerMember = 10;

// Pixels, fewer than a tile of the layer has.
constexpr int LowBox = 4;

// The two sides of a ratio take turns, so that a busy spell of the machine does not fall on one alone.
constexpr int Rounds = 4;

// The join proper: each member's links line behind three random numbers.
constexpr const char* AwkJoin = R"(mawk -F'\t' -v RS='\r\n' -v ORS='\r\n' -v OFS='\t' '
    NR == FNR { if (!($1 in line)) line[$1] = $0; next }
    { print int(rand() * 1600) - 800, int(rand() * 1600) - 800, int(rand() * 1600) - 800, line[$1] }
    ' Data/Links.txt Data/Members.txt > joined.txt)";

// Only for checking the compounds; the peer is timed without it.
constexpr const char* AwkCompounds = R"(mawk -F'\t' -v RS='\r\n' -v ORS='\r\n' '
    { for (i = 5; i <= NF; i++) { if (!($i in atoms)) order[n++] = $i; atoms[$i] = atoms[$i] "\t" (NR - 1) } }
    END { for (i = 0; i < n; i++) print order[i] atoms[order[i]] }
    ' joined.txt > compounds.txt)";

// A data folder whose members stand in another order than their links lines.
struct Topic {
    explicit Topic(int members) {
        bench::ZipfWords values(members);
        std::string memberLines;
        std::string linkLines;
        for (std::int64_t i = 0; i < members; ++i) {
            Append(memberLines, "member", i * 7919 % members, '\t', i % 360, CrLf);
            Append(linkLines, "member", i);
            for (int link = 0; link < LinksPerMember; ++link)
                Append(linkLines, '\t', values.Next());
            linkLines += CrLf;
        }
        Folder.Write("Data/Members.txt", memberLines);
        Folder.Write("Data/Links.txt", linkLines);
    }

    support::TempFolder Folder;
    bench::Host Host{Folder, Folder.Path("Data/Members.txt")};
    kit::QtDialogs Dialogs{nullptr, {Folder.Path(), Settings("Benchmark", "Setup"), {}}};
};

// From the two files on the disk to the two that it saves.
double ExtractionSeconds(Topic& topic) {
    std::optional<clsFunctionality> engine;
    return Seconds(
        [&] {
            for (const char* line : {"Load Links", "Load Members", "Extract"})
                engine->Interpret(line);
        },
        [&] { engine.emplace(topic.Host, topic.Dialogs).Space().SetDataPath(topic.Folder.Path("Data")); });
}

std::string WithoutCoordinates(Topic& topic, std::string_view file) {
    clsAtoms atoms(topic.Host);
    atoms.SetDataPath(topic.Folder.Path());
    Require(atoms.LoadFileName(file), file);
    return atoms.GetTransformAtoms();
}

void MeasureExtraction() {
    Topic small(20'000);
    Topic large(200'000);
    double ours = HUGE_VAL;
    double tenfold = HUGE_VAL;
    for (int round = 0; round < Rounds; ++round) {
        tenfold = std::min(tenfold, ExtractionSeconds(large));
        ours = std::min(ours, ExtractionSeconds(small));
    }
    const double awk = bench::PeerSeconds(small.Folder, AwkJoin);
    bench::PeerSeconds(small.Folder, AwkCompounds);
    Require(WithoutCoordinates(small, "Data/Atoms.txt") == WithoutCoordinates(small, "joined.txt"),
            "the same atoms");
    Require(small.Folder.Read("Data/Compounds.txt") == small.Folder.Read("compounds.txt"),
            "the same compounds");
    bench::Report({"Load and extract 20,000 members", ours}, {"awk join", awk}, "s", 3);
    bench::Report({"Load and extract 200,000 members", tenfold}, {"20,000 members", ours}, "s", 15);
}

// The longest wait of an Escape, pressed from another thread at moments spread over a redraw and beyond.
double EscapeSeconds(frmEventZolvance& window, double redrawSeconds) {
    std::atomic<Clock::time_point> pressed;
    std::chrono::duration<double> longest{};
    Subscriptions listening;
    listening.On(window.Engine().Shutdown,
                 [&] { longest = std::max<decltype(longest)>(longest, Clock::now() - pressed.load()); });
    for (int press = 1; press <= 8; ++press) {
        const std::jthread user([&] {
            std::this_thread::sleep_for(std::chrono::duration<double>(redrawSeconds * press / 5));
            pressed = Clock::now();
            QApplication::postEvent(window.findChild<QWidget*>("cboCommands"),
                                    new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
        });
        window.Engine().Interpret("Subsume 1000");
    }
    Require(window.isVisible(), "Escape to stop the run and leave the window open");
    return longest.count();
}

void MeasureSubsumption() {
    Topic topic(2'000);
    clsFunctionality engine(topic.Host, topic.Dialogs);

    frmEventZolvance window(topic.Host);
    window.Start();
    QWidget* drawing = window.findChild<QWidget*>("picZolvance");
    const auto settle = [&] {
        window.Engine().Interpret("Initialize");
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QApplication::processEvents();
    };
    const auto redrawTenTimes = [&] {
        for (int i = 0; i < 10; ++i) {
            window.Engine().Interpret("Show Space");
            drawing->repaint();
        }
    };
    double engineAlone = HUGE_VAL;
    double tenRedraws = HUGE_VAL;
    double inWindow = HUGE_VAL;
    for (int round = 0; round < Rounds; ++round) {
        engineAlone = std::min(engineAlone, Seconds([&] { engine.Interpret("Subsume 1"); },
                                                    [&] { engine.Interpret("Initialize"); }));
        tenRedraws = std::min(tenRedraws, Seconds(redrawTenTimes, settle));
        inWindow = std::min(inWindow, Seconds([&] { window.Engine().Interpret("Subsume 1"); }, settle));
    }
    Require(window.Engine().Space().SubsumptionCycles() == engine.Space().SubsumptionCycles(),
            "as many cycles");
    bench::Report({"Subsume 1 on 2,000 atoms in the window", inWindow},
                  {"engine and ten redraws", engineAlone + tenRedraws}, "s", 1.2);

    const double redraw = tenRedraws / 10;
    bench::Report({"Longest wait for Escape", EscapeSeconds(window, redraw)},
                  {"100 ms or one redraw", std::max(0.1, redraw)}, "s", 1);
}

// The engine alone on a topic of millions of shapes, beside the window that shows it.
void MeasureLargeTopic() {
    Topic topic(200'000);
    const double enginePeak = bench::PeakMegabytes([&] {
        clsFunctionality engine(topic.Host, topic.Dialogs);
        engine.Space().SetDataPath(topic.Folder.Path("Data"));
        for (const char* line : {"Load Links", "Load Members", "Extract"})
            engine.Interpret(line);
    });
    const double extraction = ExtractionSeconds(topic);

    std::optional<frmEventZolvance> window;
    QWidget* drawing = nullptr;
    const auto show = [&] {
        window->Engine().Interpret("Show Topic");
        drawing->repaint();
    };
    const double windowPeak = bench::PeakMegabytes([&] {
        window.emplace(topic.Host);
        window->Start();
        drawing = window->findChild<QWidget*>("picZolvance");
        show();
    });
    const double redraw = Seconds(show);
    bench::Report({"Show Topic of 200,000 atoms", redraw}, {"their extraction", extraction}, "s", 3);
    bench::Report({"Show Topic of 200,000 atoms", redraw}, {"a second", 1}, "s", 1);

    // A box lower than the layer's tiles, as after the splitter is dragged up.
    const QSize full = drawing->size();
    int lowHeight = LowBox;
    drawing->resize(full.width(), lowHeight);
    const double low = Seconds(show);
    const double lowResize = Seconds([&] {
        lowHeight = lowHeight == LowBox ? LowBox + 1 : LowBox;
        drawing->resize(full.width(), lowHeight);
        drawing->repaint();
    });
    drawing->resize(full);
    bench::Report({Concat("Show Topic of 200,000 atoms, ", LowBox, " pixels high"), low}, {"a second", 1},
                  "s", 1);
    bench::Report({"A resize of it, still that low", lowResize}, {"a second", 1}, "s", 1);
    bench::Report({"Peak memory of the window showing them", windowPeak}, {"the engine alone", enginePeak},
                  "MB", 2);
    bench::Report({"Longest wait for Escape among them", EscapeSeconds(*window, redraw)},
                  {"100 ms or one redraw", std::max(0.1, redraw)}, "s", 1);
}

// A topic space in the pixels of a box of that size: for each atom its arms with their link circles, then
// its body, each a line or an ellipse.
struct PixelShape {
    bool IsLine;
    QPointF At;
    QPointF Extent; // a line's other end, an ellipse's radii
    QRgb Ink;
};

std::vector<PixelShape> TopicSpaceShapes(int atoms, QSize size) {
    Random random;
    const double perUnit = size.width() / 2000.0;
    const QPointF middle(size.width() / 2.0, size.height() / 2.0);
    std::vector<PixelShape> shapes;
    for (int atom = 0; atom < atoms; ++atom) {
        const QPointF centre = middle + QPointF(random.Next() - 0.5, random.Next() - 0.5) * 1600 * perUnit;
        const double radius = (50 + (random.Next() - 0.5) * 64) * perUnit;
        double angle = random.Next() * 6.3;
        for (int link = 0; link < LinksPerMember; ++link) {
            angle += 0.7;
            const QPointF tip = centre + QPointF(std::cos(angle), -std::sin(angle)) * radius * 3;
            shapes.push_back({true, centre, tip, qRgb(0, 0, 0)});
            shapes.push_back({false, tip, QPointF(radius, radius) / 5, qRgb(255, 0, 0)});
        }
        shapes.push_back({false, centre, QPointF(radius, radius * 0.87), qRgb(0, 255, 255)});
    }
    return shapes;
}

QRectF AreaOf(const PixelShape& shape) {
    return shape.IsLine ? QRectF(shape.At, shape.Extent).normalized().adjusted(-1, -1, 1, 1)
                        : QRectF(shape.At - shape.Extent, shape.At + shape.Extent);
}

// As the drawing box paints: the front shape first, none that is covered already. `paint` draws one shape
// under those before it.
template <typename Paint>
void FrontFirst(Layer& layer, const std::vector<PixelShape>& shapes, Paint paint) {
    for (size_t index = shapes.size(); index-- > 0;) {
        const QRectF area = AreaOf(shapes[index]);
        if (!layer.IsCovered(area))
            paint(shapes[index], area);
    }
}

QImage OnGray(Layer& layer) {
    QImage image(layer.Image().size(), QImage::Format_RGB32);
    image.fill(Qt::gray);
    QPainter(&image).drawImage(0, 0, layer.Image());
    return image;
}

QImage HandPainted(const std::vector<PixelShape>& shapes, QSize size) {
    Layer layer(size);
    FrontFirst(layer, shapes, [&](const PixelShape& shape, const QRectF&) {
        if (shape.IsLine)
            layer.StrokeLine(shape.At, shape.Extent, 1, shape.Ink);
        else
            layer.FillEllipse(shape.At, shape.Extent + QPointF(0.5, 0.5), shape.Ink);
    });
    return OnGray(layer);
}

// The same culling for a painter, which draws under the layer and has the layer count what it drew.
QImage PainterPainted(const std::vector<PixelShape>& shapes, QSize size) {
    Layer layer(size);
    {
        QPainter painter(&layer.Image());
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        FrontFirst(layer, shapes, [&](const PixelShape& shape, const QRectF& area) {
            if (shape.IsLine) {
                painter.setPen(QColor(shape.Ink));
                painter.setBrush(Qt::NoBrush);
                painter.drawLine(shape.At, shape.Extent);
            } else {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QColor(shape.Ink));
                painter.drawEllipse(shape.At, shape.Extent.x() + 0.5, shape.Extent.y() + 0.5);
            }
            layer.Recount(area.adjusted(-1, -1, 1, 1));
        });
    }
    return OnGray(layer);
}

double ShareUnlike(const QImage& ours, const QImage& theirs) {
    int unlike = 0;
    for (int y = 0; y < ours.height(); ++y) {
        for (int x = 0; x < ours.width(); ++x) {
            const QRgb a = ours.pixel(x, y);
            const QRgb b = theirs.pixel(x, y);
            unlike += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) >
                      96;
        }
    }
    return unlike / static_cast<double>(ours.width() * ours.height());
}

// The hand-written shapes beside the painter's, both front first, on a full topic space and on a sparse one.
void MeasureRasterizers() {
    const QSize size(420, 310);
    for (const auto& [atoms, count] : {std::pair(200'000, "200,000"), std::pair(2'000, "2,000")}) {
        const std::vector<PixelShape> shapes = TopicSpaceShapes(atoms, size);
        QImage ours;
        QImage theirs;
        const double hand = Seconds([&] { ours = HandPainted(shapes, size); });
        const double painter = Seconds([&] { theirs = PainterPainted(shapes, size); });
        // Their edges differ a little, which tells on a tenth of the pixels of so many thin lines.
        Require(ShareUnlike(ours, theirs) < 0.15, "alike pictures from both");
        bench::Report({Concat("Paint ", count, " atoms by hand"), hand},
                      {"with QPainter, culled alike", painter}, "s", 0.5);
    }
}

} // namespace
} // namespace events

int main(int argc, char** argv) {
    return bench::Run(argc, argv, [] {
        events::MeasureExtraction();
        events::MeasureSubsumption();
        events::MeasureLargeTopic();
        events::MeasureRasterizers();
    });
}

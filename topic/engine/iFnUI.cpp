/*
 * Draws the radial plot and its cursors on the window's picture box, and saves the picture. Files
 * and topics alike are turned into a radials text, which PlotRadialData splits into rows and
 * PlotRay turns into lines. Every straight line goes through Spoke, which converts an angle and
 * two distances into points around the centre at 0, 0.
 */
#include "topic/engine/iFnUI.h"

#include <cerrno>
#include <cmath>

#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "topic/engine/clsFunctionality.h"

namespace topic {

using namespace platform;

namespace {

constexpr double RadiansPerDegree = 3.14159 / 180;
constexpr double Radius = iFnMetricConstants::Radius;

// With a radius of 1000 the cursor lines run from 800 to 960, the ticks from 800 to 820, and the
// reference line ends at 950. All stay inside the circle, while rays start on it and go outward.
constexpr double CursorFoot = Radius - 200;
constexpr double CursorLineEnd = Radius - 40;
constexpr double CursorTickEnd = Radius - 180;
constexpr double ReferenceLength = 0.95 * Radius;
constexpr double ReferenceMarkRadius = 60;
constexpr Point TitleOffset{200, 500};

constexpr Color Black = Rgb(0, 0, 0);
constexpr Color Blue = Rgb(0, 0, 255);
constexpr Color Red = Rgb(255, 0, 0);

// True for the errors that mean access was denied, the operation was not permitted or a folder has
// that name.
bool RefusesReplacement(const Error& error) {
    return error.Number() == EACCES || error.Number() == EPERM || error.Number() == EISDIR;
}

} // namespace

bool iFnUI::SavePictureToBMPFile(const std::string& filespec) {
    try {
        // Copied before the file is written, so the clipboard has the plot even when saving fails.
        RequiredBox().CopyToClipboard();
        SaveFile(filespec, {RequiredBox().BitmapFile()});
        return true;
    } catch (const std::exception& cause) {
        // A refusal counts as a name conflict only if something exists at that path. Without that
        // second test, a folder that denies writing would be reported as an existing file.
        if (!RefusesReplacement(Error::From(cause)) || !PathExists(filespec))
            throw Error::From(cause, "DUVRAN.iFnUI.SavePictureToBMPFile: ", " File: " + filespec);
    }
    mEngine.Host().ShowBox(
        {Concat("Error: Unable to save the image referenced to a bitmap of filespec...", CrLf, filespec, CrLf,
                CrLf, "Reason: a file exists by the same name that could not be deleted.")});
    return false;
}

double iFnUI::ScaleWidth() const {
    const std::optional<Point> span = mPictureBox ? mPictureBox->CurrentScale().Span : std::nullopt;
    // Without a box, or with a scale that sets no span, the plot's own 5000 units are the answer.
    return span ? span->X : PlotWidth;
}

void iFnUI::PlotFile(const std::string& filespec) {
    try {
        Surface& box = RequiredBox();
        kit::clsFile file = mEngine.NewFile();
        const bool exists = file.FileExists(filespec);
        // A missing file is plotted as empty text, which still clears the earlier plot; the title
        // then says that there is no data.
        PlotRadialData(exists ? file.ReadAll() : "", CrLf, Tab);
        const Point corner = box.CurrentScale().TopLeft;
        // Placed from the corner because 0, 0 is the centre of the plot. With the corner at -2500,
        // -2500 the title starts at -2300, -2000.
        box.Text({corner.X + TitleOffset.X, corner.Y + TitleOffset.Y},
                 Concat(exists ? "" : "No radial data file: ", file.Name()), Black);
    } catch (const std::exception& cause) {
        throw Error::From(cause, "DUVRAN.clsFunctionality.PlotFile: ", " File: " + filespec);
    }
}

// The box shows nothing of this before messages next run, so the cleared plot never flickers up.
void iFnUI::PlotRadialData(std::string_view data, std::string_view atomDelimiter,
                           std::string_view valueDelimiter) {
    if (!mPictureBox)
        return;
    mPictureBox->Clear();
    const std::vector<std::string_view> rows = Split(data, atomDelimiter);
    // The piece after the last delimiter is not a finished row and is left out. Two rows that each
    // end in CR LF split into three pieces, the last one empty, and two rays are drawn.
    for (size_t row = 0; row + 1 < rows.size(); ++row) {
        const std::vector<std::string_view> fields = Split(rows[row], valueDelimiter);
        if (fields.size() < 2)
            continue;
        // A number that does not fit its type gives no value, and its row is skipped while the
        // others are still drawn.
        const auto degrees = TryRound<std::int16_t>(LeadingNumber(fields[0]));
        const auto count = TryRound<std::int32_t>(LeadingNumber(fields[1]));
        if (degrees && count)
            PlotRay(*degrees, *count);
    }
}

void iFnUI::PlotMembers(const iTopic& topic) {
    // Goes by way of text so that members and files are drawn by the same code.
    PlotRadialData(mEngine.Tabular().SerializeRadials(*topic.Members()), CrLf, Tab);
}

void iFnUI::PlotRay(std::int16_t degrees, std::int32_t memberCount) {
    const TopicRef selected = mEngine.Context().Selection();
    // At a magnification of 30, 5 members give a ray from 1000 to 1150. With nothing selected the
    // factor is 0 and the ray has no length.
    const double magnification = selected ? selected->Meta.Magnification : 0;
    Spoke(degrees, Radius, Radius + memberCount * magnification, Black);
}

void iFnUI::PlotSelectors(const TopicRef& topic) {
    if (!topic)
        return;
    const iTopicMetaData& meta = topic->Meta;
    Spoke(meta.SelectEnd, CursorFoot, CursorLineEnd, Blue);
    Spoke(meta.SelectStart, CursorFoot, CursorLineEnd, Blue);
    // Both ends are included: a selection from 10 to 20 has 11 ticks between its two longer border
    // lines.
    for (int degrees = meta.SelectStart; degrees <= meta.SelectEnd; ++degrees)
        Spoke(degrees, CursorFoot, CursorTickEnd, Blue);
}

void iFnUI::PlotReference(const TopicRef& topic) {
    // Spoke checks the box for itself, but the circle is drawn directly and needs this test.
    if (!mPictureBox)
        return;
    mPictureBox->Circle({}, ReferenceMarkRadius, Blue, Fill::None);
    // Without a topic there is no angle to read, and the line keeps the first one.
    Spoke(topic ? topic->Meta.Reference : 0, 0, ReferenceLength, Red);
}

// For work that cannot be skipped quietly: it throws where the drawing methods would just return.
Surface& iFnUI::RequiredBox() const {
    if (!mPictureBox)
        throw Error::NoObject();
    return *mPictureBox;
}

void iFnUI::Spoke(int degrees, double from, double to, Color color) {
    if (!mPictureBox)
        return;
    const double right = std::cos(RadiansPerDegree * degrees);
    // Negated because y grows downward on the surface: at 90 degrees this is about -1, and the
    // line points up.
    const double down = -std::sin(RadiansPerDegree * degrees);
    mPictureBox->Line({from * right, from * down}, {to * right, to * down}, color);
}

} // namespace topic

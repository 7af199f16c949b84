/*
 * Tests the window's own dialogs and the size of the window on a small screen. Handlers for the
 * New Project dialog run while it is open and work on its fields directly, by typed keys or by
 * clicks. A dialog opened from inside another one needs its handler registered before the click or
 * accept that opens it, because that call returns only after the inner dialog has closed.
 */
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QScreen>
#include <QTest>

#include "platform/qt/Encoding.h"
#include "tests/concepttree/window/Builder.h"

namespace concepttree {
namespace {

using namespace platform;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

using DialogsTest = BuilderTest;

// Asks for the focus widget anew for every key, so a Tab decides which field gets the keys after
// it. Some widget must have the focus, which is why the caller activates the dialog first.
void TypeKeys(const std::string& keys) {
    for (const char key : keys) {
        if (key == '\t' || key == '\n')
            QTest::keyClick(QApplication::focusWidget(), key == '\t' ? Qt::Key_Tab : Qt::Key_Return);
        else
            QTest::keyClick(QApplication::focusWidget(), key);
    }
}

// The offscreen screen is narrower than the window would like to be, as a small screen is at a large scale.
TEST_F(DialogsTest, TheWindowFitsASmallScreenThoughItsSizeIsFixed) {
    const QSize room = Main.screen()->availableGeometry().size();
    // On a wider screen the checks below could pass without the window having been fitted to
    // anything, so the test stops here.
    ASSERT_LT(room.width(), 860);
    // boundedTo takes the smaller width and the smaller height, so the result equals the size only
    // if neither exceeds the room.
    EXPECT_EQ(Main.size().boundedTo(room), Main.size());
    EXPECT_EQ(Main.minimumSize(), Main.maximumSize());
    InNewProjectDialog([&](QWidget& dialog) { EXPECT_EQ(dialog.size().boundedTo(room), dialog.size()); });
}

TEST_F(DialogsTest, ANewProjectCanBeMadeByKeysAlone) {
    InNewProjectDialog([&](QWidget& dialog) {
        Activate(dialog);
        // The Return between green and blue lands in the description and is kept as text; the one
        // after the folder path completes the dialog.
        TypeKeys("Ann\tOne\tred,green\nblue\t" + Folder.Path("texts") + "\n");
    });
    EXPECT_EQ(Text("lblAuthor") + '|' + Text("lblProjName"), "Author: Ann|Project Name: One");
    // The comma and the line break have each become a space.
    EXPECT_EQ(Main.gstrProjDesc, "red green blue");
    // Accepts a colon or a dot between the parts of the time, but no slash ahead of it, so the
    // time has to come before a date written with slashes.
    EXPECT_THAT(Main.gstrProjCDate,
                testing::ContainsRegex("^[^/]*[0-9][:.][0-9]{2}[:.][0-9]{2}.* .*20[0-9]{2}"));
    EXPECT_EQ(Folder.Read("Projects/One/Text/story.txt"), Story);
}

TEST_F(DialogsTest, NewProjectStaysOpenUntilItsFieldsWillDo) {
    Folder.Write("Projects/Taken/file", "");
    // The steps build on each other, as a box keeps its text until a later step changes it. Thus
    // the name \"..\" first passes unnoticed because the text folder is still empty, and is
    // refused only once step four has filled that in. TAKEN collides with the folder Taken, so
    // case does not count.
    const struct {
        const char* Box;
        std::string Typed;
        const char* Complaint;
    } steps[] = {
        {"txtTextFolder", "", "Please Enter Author Name"},
        {"txtAuthor", " ", "Please Enter a Project Name"},
        {"txtProjName", "..", "Please Enter a Text Directory"},
        {"txtTextFolder", "texts", "valid folder name"},
        {"txtProjName", "../texts", "valid folder name"},
        {"txtProjName", "TAKEN", "exists already"},
        {"txtProjName", std::string(300, 'x'), "File name too long"},
    };
    InNewProjectDialog([&](QWidget& dialog) {
        for (const auto& step : steps) {
            Type(dialog, step.Box, step.Typed);
            Click(dialog, "cmdOK");
            EXPECT_THAT(Desktop.TakeBoxes(), ElementsAre(HasSubstr(step.Complaint)));
            EXPECT_TRUE(dialog.isVisible());
        }
    });
    EXPECT_EQ(Main.gstrProjDir, "");
}

TEST_F(DialogsTest, ThePickerFillsTheTextFolderOnlyWhenSelected) {
    InNewProjectDialog([&](QWidget& dialog) {
        // Closing the picker without a selection must leave the program folder in the box.
        OnNextDialog([](QWidget&) {});
        Click(dialog, "cmdBrowse");
        EXPECT_EQ(TextOf(dialog, "txtTextFolder"), Folder.Path());
        OnNextDialog([](QWidget& picker) { Click(picker, "cmdSelect"); });
        Click(dialog, "cmdBrowse");
        EXPECT_EQ(TextOf(dialog, "txtTextFolder"), ToBytes(QDir::currentPath()));
    });
}

TEST_F(DialogsTest, TheFileDialogListsWhatItsFiltersNameAndAsksOnlyWhenToldTo) {
    // Has no extension, so the text filter shows one file, story.txt, and the filter for all files
    // shows two.
    const std::string existing = Folder.Write("texts/table", "");
    const auto choose = [&](FileUse use, const std::function<void(QWidget&)>& first) {
        OnNextDialog([&](QWidget& dialog) {
            first(dialog);
            Find<QLineEdit>(dialog, "fileNameEdit")->setText("table");
            static_cast<QDialog&>(dialog).accept();
        });
        return ShowFileDialog(&Main, {"Title", use, {TextFiles, AllFiles}, Folder.Path("texts/")});
    };
    EXPECT_EQ(
        choose(FileUse::Save,
               [](QWidget& dialog) {
                   auto* list = Find<QAbstractItemView>(dialog, "listView");
                   const auto lists = [&](int files) {
                       // The list is filled in the background, so the expected count is waited for
                       // rather than read at once.
                       return WaitFor([&] { return list->model()->rowCount(list->rootIndex()) == files; });
                   };
                   EXPECT_THAT(ItemsOf(dialog, "fileTypeCombo"),
                               ElementsAre("Text Files (*.txt)", "All Files (*.*)"));
                   EXPECT_TRUE(lists(1));
                   QTest::keyClick(Find(dialog, "fileTypeCombo"), Qt::Key_Down);
                   EXPECT_TRUE(lists(2));
               }),
        existing);
    EXPECT_EQ(choose(FileUse::SaveAfterAsking,
                     [](QWidget&) {
                         // Registered before accept is called, because the question about
                         // replacing the file comes up inside that call. Answering No yields no
                         // path.
                         OnNextDialog([](QWidget& box) {
                             static_cast<QMessageBox&>(box).button(QMessageBox::No)->click();
                         });
                     }),
              std::nullopt);
}

} // namespace
} // namespace concepttree

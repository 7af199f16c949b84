/*
 * Works the setup dialog and the folder and file locators with keys and clicks, then checks what
 * they return and what they store. A dialog call comes back only when the dialog has closed, so a
 * test first hands OnNextDialog the steps to take and then makes the call. Steps for a locator
 * opened from setup are handed over inside setup's own steps, just before the click that opens it.
 */
#include <filesystem>

#include <QListWidget>
#include <QTest>

#include <gmock/gmock.h>

#include "kit/window/QtDialogs.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Widgets.h"

namespace kit {
namespace {

using namespace support;
using testing::ElementsAre;

struct DialogsTest : testing::Test {
    DialogsTest() {
        folder.Write("Data/b.txt", "");
        folder.Write("Data/A.txt", "");
        folder.Write("Data/.hidden", "");
        folder.Write("notes.txt", "");
        // The execute permission is what sets this file apart from notes.txt: the event browser's
        // locator is expected to list Browser alone.
        std::filesystem::permissions(folder.Write("Browser", ""), std::filesystem::perms::owner_all);
    }

    QtDialogs With(const DialogOptions& options) const {
        return {nullptr, {folder.Path(), settings, options}};
    }

    static QListWidget* Folders(QWidget& dialog) { return Find<QListWidget>(dialog, "lstFolders"); }
    static std::string OpenFolder(QWidget& dialog) {
        return Folders(dialog)->currentItem()->text().toStdString();
    }
    static void OpenLastFolder(QWidget& dialog) {
        // The last row is Data, the fixture's only subfolder, however many parent folders are
        // listed above it.
        DoubleClickRow(Folders(dialog), Folders(dialog)->count() - 1);
    }

    TempFolder folder;
    platform::Settings settings{"Test", "Setup"};
};

TEST_F(DialogsTest, SetupCanWaitForAnEditBeforeItAccepts) {
    OnNextDialog([&](QWidget& dialog) {
        EXPECT_EQ(TextOf(dialog, "txtDataFolder"), folder.Path());
        // Nothing has been edited yet, so Return must leave the dialog open; the same key accepts
        // after the typing below.
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_TRUE(dialog.isVisible());
        Type(dialog, "txtDataFolder", "/typed");
        QTest::keyClick(&dialog, Qt::Key_Return);
    });
    // The empty SetupValues turns a cancelled dialog into a failed comparison instead of an
    // exception.
    EXPECT_EQ(With({.OkNeedsEdit = true}).Setup({}).value_or(SetupValues()).DataFolder, "/typed");
}

TEST_F(DialogsTest, EnterCancelsOnlyWhileCancelHasTheFocus) {
    for (const char* focused : {"cmdCancel", "txtDataFolder"}) {
        OnNextDialog([&](QWidget& dialog) {
            Activate(dialog);
            // Cancel gets the focus first in both rounds, so the second also shows that Enter
            // stops cancelling once the focus has moved on.
            Find(dialog, "cmdCancel")->setFocus();
            Find(dialog, focused)->setFocus();
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
            EXPECT_FALSE(dialog.isVisible());
        });
        EXPECT_EQ(With({}).Setup({}).has_value(), focused != std::string_view("cmdCancel"));
    }
}

TEST_F(DialogsTest, SetupTakesAnAcceptedFolderButNotACancelledOne) {
    OnNextDialog([&](QWidget& setup) {
        OnNextDialog([&](QWidget& locator) {
            EXPECT_EQ(locator.windowTitle(), "Locate data folder");
            OpenLastFolder(locator);
            EXPECT_THAT(ItemsOf(locator, "lstFiles"), ElementsAre("A.txt", "b.txt"));
            Click(locator, "cmdOK");
        });
        Click(setup, "cmdDataFolder");
        // The second locator must open at the folder accepted in the first. It then moves
        // elsewhere and is escaped, which must leave Data in the setup dialog.
        OnNextDialog([&](QWidget& locator) {
            EXPECT_EQ(OpenFolder(locator), "Data");
            DoubleClickRow(Folders(locator), 0);
            QTest::keyClick(&locator, Qt::Key_Escape);
        });
        Click(setup, "cmdDataFolder");
        Click(setup, "cmdOK");
    });
    EXPECT_EQ(With({}).Setup({}).value_or(SetupValues()).DataFolder, folder.Path("Data"));
    // Setup hands the folder back in its result and does not write it to the settings.
    EXPECT_EQ(settings.Read("DataFolder"), std::nullopt);
}

TEST_F(DialogsTest, AChosenEventBrowserIsStoredEvenWhenSetupIsCancelled) {
    OnNextDialog([&](QWidget& setup) {
        OnNextDialog([&](QWidget& locator) {
            EXPECT_THAT(ItemsOf(locator, "lstFiles"), ElementsAre("Browser"));
            DoubleClickRow(Find<QListWidget>(locator, "lstFiles"), 0);
        });
        Click(setup, "cmdEventBrowser");
        EXPECT_EQ(TextOf(setup, "txtEventBrowser"), folder.Path("Browser"));
        Click(setup, "cmdCancel");
    });
    EXPECT_FALSE(With({.EventBrowserRow = true}).Setup({}));
    // The browser is written to the settings when it is chosen, so cancelling setup afterwards
    // does not undo it, unlike the data folder above, which is only returned.
    EXPECT_EQ(settings.Read("EventBrowserFileSpec"), folder.Path("Browser"));
}

TEST_F(DialogsTest, TwoQuickClicksAcceptTheOpenFolderWhereAllowed) {
    for (const bool allowed : {true, false}) {
        OnNextDialog([&](QWidget& locator) {
            // Two single clicks on different rows, not a double click on one. Where allowed, the
            // result is the folder that was open, not a row that was clicked.
            ClickRow(Folders(locator), 0);
            ClickRow(Folders(locator), 1);
        });
        EXPECT_EQ(With({.TwoClicksAccept = allowed}).LocateFolder(""),
                  allowed ? std::optional(folder.Path()) : std::nullopt);
    }
}

TEST_F(DialogsTest, ARememberedFolderOpensAgainUntilItIsGone) {
    // One object serves all three calls, with the folder accepted in the first expected to open in
    // the second.
    QtDialogs dialogs = With({.StartFolder = FolderStart::Remembered});
    const auto accept = [](QWidget& locator) { Click(locator, "cmdOK"); };
    OnNextDialog([&](QWidget& locator) {
        OpenLastFolder(locator);
        accept(locator);
    });
    dialogs.LocateFolder("");
    OnNextDialog(accept);
    EXPECT_EQ(dialogs.LocateFolder(""), folder.Path("Data"));

    folder.Remove("Data");
    OnNextDialog(accept);
    // With Data gone the locator falls back to the process's current folder, not to the parent of
    // the lost one.
    EXPECT_EQ(dialogs.LocateFolder(""), std::filesystem::current_path().string());
}

TEST_F(DialogsTest, TheFileLocatorAcceptsOnceAFileIsClicked) {
    OnNextDialog([&](QWidget& locator) {
        Activate(locator);
        EXPECT_FALSE(Find(locator, "cmdOK")->isEnabled());
        // Row 1 is b.txt, as A.txt stands in row 0; the click is also what makes OK usable.
        ClickRow(Find<QListWidget>(locator, "lstFiles"), 1);
        Click(locator, "cmdOK");
    });
    EXPECT_EQ(With({}).LocateFile("", folder.Path("Data")), folder.Path("Data/b.txt"));
}

} // namespace
} // namespace kit

#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "concepttree/window/ConceptTree.h"
#include "concepttree/window/WordListBox.h"
#include "platform/qt/TextPane.h"

// The pages of the main window: their controls and layout. What the controls do is up to frmMain.
namespace concepttree {

struct OverviewTab : QWidget {
    OverviewTab();

    QLabel* const lblProjName;
    QLabel* const lblAuthor;
    QLabel* const lblCreated;
    QLabel* const lblModified;
    platform::TextPane* const txtProjDesc;
    QLabel* const lblArchiveDir;
    QLabel* const lblNoConcepts;
    QLabel* const lblNoNbr;
    QLabel* const lblTextSize;
    QLabel* const lblHALVETSize;
};

// The stop words or the go words, with the buttons that work on them.
struct SideList {
    WordListBox* List;
    QPushButton* MoveBack;
    QPushButton* MoveAll;
    QPushButton* MoveOne;
    QPushButton* Clear;
    QPushButton* Import;
    QPushButton* Export;
};

struct OptionsTab : QWidget {
    // The ids of the option buttons; those of optListType are the ListMode values.
    enum Delimiter { NoDelimiter, NewLine, Other };
    enum Stemming { NoStemming, Porter };

    OptionsTab();

    const SideList Stop;
    WordListBox* const lstAvailWords;
    QPushButton* const cmdExportAvail;
    const SideList Go;
    QButtonGroup* const optListType;
    QButtonGroup* const optDelimeter;
    QLineEdit* const txtOther;
    QButtonGroup* const optStemType;
    QCheckBox* const chkSavePhrases;
};

struct ResultsTab : QWidget {
    ResultsTab();

    ConceptTree* const tvwResults;
    QPushButton* const cmdExpand;
    QPushButton* const cmdCollapse;
    QPushButton* const cmdExportDUVRAN;
    QLabel* const lblResTextSize;
    QLabel* const lblResHALVETSize;
    QLabel* const lblResComp;
    QLabel* const lblNoConcepts;
    QLabel* const lblNoNbr;
};

} // namespace concepttree

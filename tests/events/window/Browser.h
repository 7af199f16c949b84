#pragma once

#include <QApplication>
#include <QTest>

#include "events/window/frmEventZolvance.h"
#include "tests/events/Topic.h"
#include "tests/support/Widgets.h"

namespace events {

// The real window over the small topic, as an earlier extraction left it.
struct Browser {
    Browser() { host.PutExtracted(); }

    // Starts the program, or starts it again.
    void Start() {
        window.emplace(host).Start();
        support::Activate(*window);
    }

    void Do(const std::string& line) { window->Engine().Interpret(line); }
    std::string Text(const char* name) const { return support::TextOf(*window, name); }
    Texts Items(const char* name) const { return support::ItemsOf(*window, name); }

    template <typename Control = QWidget>
    Control* Get(const char* name) const {
        return support::Find<Control>(*window, name);
    }

    QColor BackgroundOf(const char* name) const { return Get(name)->palette().color(QPalette::Base); }

    // Types at the end of the remark.
    void AddToRemark(const char* text) const {
        QTest::keyClick(Get("txtRemarks"), Qt::Key_End, Qt::ControlModifier);
        support::KeyClicks(Get("txtRemarks"), QString::fromUtf8(text));
    }

    TopicHost host;
    std::optional<frmEventZolvance> window;
};

} // namespace events

#pragma once

#include <string>
#include <string_view>

#include "kit/window/PagedFrame.h"
#include "warehouse/engine/clsFunctionality.h"

namespace warehouse {

inline constexpr std::string_view ProgramTitle = "DUVRANWhse";

class ConjectureDiagram;

// The warehouse browser's window: the table's columns, the conjecture diagram and the status of each stage
// of the work. It owns the engine; closing it ends whatever the engine is running.
class frmDUVRANWH : public kit::PagedFrame {
public:
    explicit frmDUVRANWH(platform::Host& host);

    // Refreshes the status rows and the column list. What cannot be told keeps its previous text.
    void ShowProperties();

private:
    void Initialize() override { moFunc.Interpret("Initialize"); }
    bool Interpret(const std::string& line) override { return moFunc.Interpret(line); }
    void Setup() override { moFunc.Setup(); }
    void LineAccepted() override { ShowProperties(); }
    void Unload() override;

    void ShowConjecture();

    clsFunctionality moFunc;
    ConjectureDiagram* picConjecture;
    platform::TextPane* txtColumns = nullptr;
    platform::Subscriptions mSubscriptions;
};

} // namespace warehouse

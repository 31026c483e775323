// The main window's controls that the rules read and write, held as plain data.
//
// The engine owns these; the window only mirrors them into its widgets after every event. Indices
// are the designer numbers: Label(1) is Label1, RadioButton(7) is RadioButton7.
#pragma once

#include <array>
#include <string>

namespace tambrit {

struct RadioButtonData {
    std::string Caption;
    bool Enabled = true;
    bool Checked = false;
};

struct FormControls {
    std::array<std::string, 6> Labels;  // Label1..Label3 display lines, Label4..Label6 names
    std::array<RadioButtonData, 7> RadioButtons;
    bool CheckBox1 = false;  // "пошаговое": step-wise rounding
    bool N3Enabled = true;   // context menu: paste
    bool N2Enabled = true;   // context menu: copy
    bool CopyResultEnabled = false;  // context menu: "Скопировать результат", while one is shown

    std::string& Label(int n) { return Labels.at(static_cast<std::size_t>(n - 1)); }
    const std::string& Label(int n) const { return Labels.at(static_cast<std::size_t>(n - 1)); }
    RadioButtonData& RadioButton(int n) { return RadioButtons.at(static_cast<std::size_t>(n - 1)); }
    const RadioButtonData& RadioButton(int n) const {
        return RadioButtons.at(static_cast<std::size_t>(n - 1));
    }
};

}  // namespace tambrit

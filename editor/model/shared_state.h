// What the Editor's windows share for the whole session besides the
// document: the options passed to the outside tools, and what the data and
// results window offers after the last run. The main window owns one of each
// and hands them to the windows that read or change them.
#pragma once

namespace orvane {

// Start values at each Editor start; the option dialogs change them.
struct ToolOptions {
    int LoopLimit = 0;         // simulator: 0 = loops run their real length
    int AerationStep = 4;      // indenter: blanks per level
    bool UpperKeywords = true; // indenter: keywords in upper case
    bool operator==(const ToolOptions&) const = default;
};

// The print and switch controls of the data and results window, as the last
// execute or simulate run left them.
struct DataWindowState {
    bool printTraceButton = false;    // SpeedButton4
    bool printResultsItem = false;    // "Imprimer &Résultats"
    bool printResultsButton = false;  // SpeedButton3
    bool printSimulationItem = false; // "Imprimer &Simulation"
    bool switchButton = false;        // SpeedButton1
    bool switchItem = false;          // "&Basculer  Résultat/Simulation"
    bool operator==(const DataWindowState&) const = default;

    static DataWindowState AfterExecute() { return {false, true, true, false, false, false}; }
    static DataWindowState AfterSimulate() { return {true, false, false, true, true, true}; }
};

} // namespace orvane

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2027 The Odova developers

#pragma once

#include <QDate>
#include <QDialog>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace odova {

struct AppState;

// The International Setup window: the currency symbol (settings entry 79),
// the unit system (81) and the metric fuel-efficiency form (80). Each change
// is written to the settings at once and, while the main window shows the
// Fuel table, shown in its grid at once.
//
// Controls by object name: "CurrencyBox", the options "UOM0" (U.S.) and
// "UOM1" (Metric), the frame "FECFrame" with the options "FEC0" (Km/L) and
// "FEC1" (L/100Km), and "CloseButton". The option handlers take the option's
// index, so they can be called directly as well as by a click.
class International : public QDialog {
    Q_OBJECT
public:
    // Told the label text of the new distance unit ("Kms:" or "Miles:").
    using UnitsChangedHandler = std::function<void(const QString& distanceLabel)>;

    International(AppState& state, bool openedFromWelcome, QWidget* parent = nullptr);

    bool openedFromWelcome() const { return m_openedFromWelcome; }
    // The Setup window shows the distance unit and sets this to keep it in
    // step; not called when the window was opened from the Welcome window.
    void setOnUnitsChanged(UnitsChangedHandler handler) { m_onUnitsChanged = std::move(handler); }

public slots:
    void currencyChanged(const QString& text);
    void efficiencyClicked(int index);
    void unitsClicked(int index);

private:
    void buildWidgets();
    void load();
    void place();
    void enableEfficiency(bool metric);
    bool convertRecordsAsked() const;
    void convertRecords(bool metric, QDate today);
    bool fuelShownInGrid() const;
    void refreshGrid();
    static void showFailure(const QString& what);

    AppState& m_state;
    bool m_openedFromWelcome;
    bool m_loading = false;
    UnitsChangedHandler m_onUnitsChanged;

    QLineEdit* m_currencyBox = nullptr;
    QButtonGroup* m_units = nullptr;
    QButtonGroup* m_efficiency = nullptr;
    QGroupBox* m_efficiencyFrame = nullptr;
};

} // namespace odova
